/*
 * Builds the route tree once, as a static, using helpers that set a route's fade flag and its
 * redirect for opening without extra data. The top level holds splash, onboarding, consent, the
 * tab shell and code result. The shell's children are the tabs, each holding the pages that open
 * within it. Shared nodes such as contact, help, prizes-odds and the lottery exception are copied
 * into every place they appear, so one screen can be reached under several parents.
 */
#include "ui/shell/app_routes.h"

namespace {

RouteNode route(const char* path, const char* screen, std::vector<RouteNode> children = {}) {
    return {QString::fromLatin1(path), QString::fromLatin1(screen), false, {}, false, std::move(children)};
}

RouteNode fadeRoute(const char* path, const char* screen, std::vector<RouteNode> children = {}) {
    RouteNode node = route(path, screen, std::move(children));
    node.fade = true;
    return node;
}

// When such a route matches without extra data, AppRouter::resolve navigates to redirect instead;
// for example, a bare code creation goes to the code creation menu.
RouteNode needsExtra(RouteNode node, const char* redirect) {
    node.redirectWithoutExtra = QString::fromLatin1(redirect);
    return node;
}

std::vector<RouteNode> buildTree() {
    const RouteNode contact = route("/contact", "ContactScreen");
    const RouteNode help = route("/help", "HelpScreen", {contact});
    const RouteNode prizesOdds = route("/lottery-prizes-odds", "LotteryPrizesOddsScreen");
    const RouteNode lotteryException =
        needsExtra(route("/lottery-exception-screen", "LotteryExceptionScreen"), "/lottery-camera");

    // The shell gets no path, only its flag and screen; its children are the tab routes.
    RouteNode shell;
    shell.isShell = true;
    shell.screen = QStringLiteral("MainScreen");
    shell.children = {
        fadeRoute("/camera", "CameraScreen",
                  {help, needsExtra(route("/batch-scan", "BatchScanScreen"), "/camera"),
                   needsExtra(route("/barcode-input", "BarcodeInputModal"), "/camera")}),
        fadeRoute("/history", "HistoryScreen"),
        fadeRoute("/lottery-camera", "LotteryCameraScreen",
                  {needsExtra(route("/lottery-form-screen", "LotteryFormScreen", {prizesOdds, lotteryException}),
                              "/lottery-camera"),
                   needsExtra(route("/lottery-result-screen", "LotteryResultScreen", {prizesOdds}), "/lottery-camera"),
                   lotteryException}),
        fadeRoute("/code-creation-menu", "CodeCreationMenuScreen",
                  {needsExtra(route("/code-creation", "CodeCreationScreen"), "/code-creation-menu")}),
        fadeRoute("/settings", "SettingsScreen",
                  {contact, route("/themes", "ThemesScreen"), help, route("/licenses", "OssLicensesScreen")}),
    };

    return {
        route("/splash", "SplashScreen"),
        route("/onboarding_screen", "OnboardingScreen"),
        route("/dma", "DmaScreen"),
        shell,
        needsExtra(fadeRoute("/code-result", "CodeResultScreen",
                             {needsExtra(route("/image-detail", "ImageDetailScreen"), "/camera")}),
                   "/camera"),
    };
}

}  // namespace

const std::vector<RouteNode>& appRouteTree() {
    // Built on the first call. The reference stays valid for the program's life, which AppRouter
    // needs because it keeps only a reference.
    static const std::vector<RouteNode> tree = buildTree();
    return tree;
}
