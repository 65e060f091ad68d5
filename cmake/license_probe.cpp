// Linked like libApp.so, so that its shared libraries name those the app loads.
int main() {
    return 0;
}
