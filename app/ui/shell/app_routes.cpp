#include "ui/shell/app_routes.h"

namespace {

RouteNode route(const char* path, const char* screen, const char* titleKey, std::vector<RouteNode> children = {}) {
    return {QString::fromLatin1(path), QString::fromLatin1(screen), QString::fromLatin1(titleKey), false, {}, false,
            std::move(children)};
}

RouteNode fadeRoute(const char* path, const char* screen, const char* titleKey, std::vector<RouteNode> children = {}) {
    RouteNode node = route(path, screen, titleKey, std::move(children));
    node.fade = true;
    return node;
}

RouteNode needsExtra(RouteNode node, const char* redirect) {
    node.redirectWithoutExtra = QString::fromLatin1(redirect);
    return node;
}

std::vector<RouteNode> buildTree() {
    const RouteNode contact = route("/contact", "ContactScreen", "needHelpContact");
    const RouteNode help = route("/help", "HelpScreen", "needHelpScreenTitle", {contact});
    const RouteNode prizesOdds = route("/lottery-prizes-odds", "LotteryPrizesOddsScreen", "lotteryTitlePrizes");
    const RouteNode lotteryException = needsExtra(
        route("/lottery-exception-screen", "LotteryExceptionScreen", "lotteryTitleNotFound"), "/lottery-camera");

    RouteNode shell;
    shell.isShell = true;
    shell.screen = QStringLiteral("MainScreen");
    shell.children = {
        fadeRoute("/camera", "CameraScreen", "scanner",
                  {help, needsExtra(route("/batch-scan", "BatchScanScreen", "batchScanTitle"), "/camera"),
                   needsExtra(route("/barcode-input", "BarcodeInputModal", "mainScreenModalLabel"), "/camera")}),
        fadeRoute("/history", "HistoryScreen", "history"),
        fadeRoute(
            "/lottery-camera", "LotteryCameraScreen", "lottery",
            {needsExtra(route("/lottery-form-screen", "LotteryFormScreen", "titleCheckLottery",
                              {prizesOdds, lotteryException}),
                        "/lottery-camera"),
             needsExtra(route("/lottery-result-screen", "LotteryResultScreen", "lotteryWinningSubtitle2", {prizesOdds}),
                        "/lottery-camera"),
             lotteryException}),
        fadeRoute("/code-creation-menu", "CodeCreationMenuScreen", "createCodeTitle",
                  {needsExtra(route("/code-creation", "CodeCreationScreen", "codeCreationScreenButton"),
                              "/code-creation-menu")}),
        fadeRoute("/settings", "SettingsScreen", "settings",
                  {contact, route("/themes", "ThemesScreen", "SettingThemesTitleScreen"), help,
                   route("/licenses", "OssLicensesScreen", "licenses")}),
    };

    return {
        route("/splash", "SplashScreen", ""),
        route("/onboarding_screen", "OnboardingScreen", "onboardingPricingSlide1Title"),
        route("/dma", "DmaScreen", "DMATitle"),
        shell,
        needsExtra(fadeRoute("/code-result", "CodeResultScreen", "CreatedCodeInformation",
                             {needsExtra(route("/image-detail", "ImageDetailScreen", "CreateCodeTitle"), "/camera")}),
                   "/camera"),
    };
}

}  // namespace

const std::vector<RouteNode>& appRouteTree() {
    static const std::vector<RouteNode> tree = buildTree();
    return tree;
}
