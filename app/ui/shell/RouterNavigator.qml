import QtQuick
import QtQuick.Controls

// A navigator that shows the stack of pages the router gives it. Pages that stay keep their
// screens. A fading page (a tab root, the code result) fades in over the page beneath in 150 ms
// and out in 300 ms; the page beneath stays drawn as it was. Other pages slide.
StackView {
    id: navigator

    property var pages: []
    property var keys: []
    property var fades: []
    // Whether the page that comes or goes in the running change fades rather than slides.
    property bool fading: false

    readonly property var fadeCurve: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]
    readonly property int slideDuration: 400

    onPagesChanged: sync()
    Component.onCompleted: sync()

    function propertiesOf(page) {
        return { pageLocation: page.location, pageScreen: page.screen, pageTitleKey: page.titleKey, pageExtra: page.extra }
    }

    function sync() {
        let common = 0
        while (common < keys.length && common < pages.length && keys[common] === pages[common].key)
            ++common
        if (common === keys.length && common === pages.length)
            return
        if (common === 0 && pages.length === 0) {
            clear(StackView.Immediate)
        } else if (common < pages.length) {
            const first = pages[common]
            // Only the page that ends on top moves; pages opened beneath it in the same change appear at once.
            const moves = common === pages.length - 1
            fading = first.fade && moves
            // Replacing from the first page that differs keeps the pages beneath it, and their screens.
            if (common < depth)
                replace(get(common, StackView.ForceLoad), first.url, propertiesOf(first),
                        first.fade && moves ? StackView.ReplaceTransition : StackView.Immediate)
            else
                push(first.url, propertiesOf(first), moves ? StackView.PushTransition : StackView.Immediate)
            for (let i = common + 1; i < pages.length; ++i)
                push(pages[i].url, propertiesOf(pages[i]), StackView.Immediate)
        } else {
            fading = fades[fades.length - 1] === true
            pop(get(common - 1, StackView.ForceLoad))
        }
        keys = pages.map(page => page.key)
        fades = pages.map(page => page.fade)
    }

    pushEnter: Transition {
        NumberAnimation { property: "opacity"; from: navigator.fading ? 0 : 1; to: 1; duration: navigator.fading ? 150 : 0; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve }
        XAnimator { from: navigator.fading ? 0 : navigator.width; to: 0; duration: navigator.fading ? 0 : navigator.slideDuration; easing.type: Easing.OutCubic }
    }
    pushExit: Transition {
        XAnimator { from: 0; to: navigator.fading ? 0 : -navigator.width; duration: navigator.fading ? 0 : navigator.slideDuration; easing.type: Easing.OutCubic }
    }
    popEnter: Transition {
        XAnimator { from: navigator.fading ? 0 : -navigator.width; to: 0; duration: navigator.fading ? 0 : navigator.slideDuration; easing.type: Easing.OutCubic }
    }
    popExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: navigator.fading ? 0 : 1; duration: navigator.fading ? 300 : 0; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve }
        XAnimator { from: 0; to: navigator.fading ? 0 : navigator.width; duration: navigator.fading ? 0 : navigator.slideDuration; easing.type: Easing.OutCubic }
    }
    replaceEnter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve }
    }
    replaceExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve }
    }
}
