import QtQuick
import QtQuick.Controls

// A navigator that shows the stack of pages the router gives it. Pages that stay keep their
// screens; tab roots cross-fade in 150 ms and fade out in 300 ms.
StackView {
    id: navigator

    property var pages: []
    property var keys: []

    readonly property var fadeCurve: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]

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
            const operation = first.fade ? StackView.ReplaceTransition : StackView.Immediate
            if (common < depth)
                replace(common > 0 ? get(common - 1, StackView.DontLoad) : null, first.url, propertiesOf(first), operation)
            else
                push(first.url, propertiesOf(first), first.fade ? StackView.ReplaceTransition : StackView.PushTransition)
            for (let i = common + 1; i < pages.length; ++i)
                push(pages[i].url, propertiesOf(pages[i]), StackView.Immediate)
        } else {
            pop(get(common - 1, StackView.DontLoad))
        }
        keys = pages.map(page => page.key)
    }

    replaceEnter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve }
    }
    replaceExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve }
    }
    // A page that faded out under a pushed one comes back seen: the stack keeps the opacity that
    // the fade left it.
    popEnter: Transition {
        XAnimator { from: (navigator.mirrored ? -1 : 1) * -navigator.width; to: 0; duration: 400; easing.type: Easing.OutCubic }
        NumberAnimation { property: "opacity"; to: 1; duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve }
    }
}
