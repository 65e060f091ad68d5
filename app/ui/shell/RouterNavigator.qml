import QtQuick

// A navigator that shows the stack of pages the router gives it. Pages that stay keep their
// screens. A fading page (a tab root, the code result) fades in over the page beneath in 150 ms
// and out in 300 ms; the page beneath stays drawn as it was. Other pages slide. Once a change has
// moved its pages only the top page is shown; while they move no click reaches them.
// A plain item rather than a StackView: the controls it would load cost the first frame dearly.
Item {
    id: navigator

    property var pages: []
    // The pages shown, bottom first, as { key, fade, item }; item is null where the screen failed to load.
    property var entries: []
    readonly property int depth: entries.length
    readonly property Item currentItem: entries.length > 0 ? entries[entries.length - 1].item : null
    readonly property bool busy: moving()

    // The page that goes in the running change, destroyed when the change ends.
    property Item leaving: null
    property bool completed: false
    // A change asked for while one is being made (a page may navigate as it is made or hidden)
    // is made once that one is done.
    property bool changing: false
    property bool changeAsked: false

    readonly property var fadeCurve: [0.42, 0.0, 0.58, 1.0, 1.0, 1.0]
    readonly property int slideDuration: 400

    onPagesChanged: if (completed) sync()
    Component.onCompleted: {
        completed = true
        sync()
    }

    function create(page) {
        const component = Qt.createComponent(page.url)
        if (component.status !== Component.Ready) {
            console.error("Cannot load the page", page.url, component.errorString())
            return null
        }
        const item = component.createObject(navigator, {
            width: navigator.width, height: navigator.height,
            pageLocation: page.location, pageScreen: page.screen, pageExtra: page.extra
        })
        if (!item) {
            console.error("Cannot create the page", page.url, component.errorString())
            return null
        }
        item.width = Qt.binding(() => navigator.width)
        item.height = Qt.binding(() => navigator.height)
        return item
    }

    // The page leaves the scene at once. It is deleted from a timer: a deletion asked for outside any
    // event loop (a test driving the router) would wait for one forever and hold the timers up meanwhile.
    function discard(item) {
        if (item) {
            item.parent = null
            item.destroy(1)
        }
    }

    function sync() {
        if (changing) {
            changeAsked = true
            return
        }
        changing = true
        try {
            do {
                changeAsked = false
                change()
            } while (changeAsked)
        } finally {
            changing = false
        }
    }

    function change() {
        let common = 0
        while (common < entries.length && common < pages.length && entries[common].key === pages[common].key)
            ++common
        if (common === entries.length && common === pages.length)
            return
        // A change that comes while pages move ends that move first.
        [enterSlide, exitSlide, enterFade, exitFade].forEach(animation => animation.complete())
        const removed = entries.slice(common)
        const below = common > 0 ? entries[common - 1] : null
        const opened = pages.slice(common).map(page => ({ key: page.key, fade: page.fade, item: create(page) }))
        entries = entries.slice(0, common).concat(opened)
        const gone = removed.length > 0 ? removed.pop() : null
        removed.forEach(entry => discard(entry.item))

        const top = opened.length > 0 ? opened[opened.length - 1] : null
        if (pages.length === 0 || (gone && top && !(opened.length === 1 && top.fade))) {
            // Emptied, or replaced by pages that do not fade: at once.
            if (gone)
                discard(gone.item)
            settle()
        } else if (gone && top) {
            // Replacing with a fading page: the new page fades in over the old one fading out.
            leaving = gone.item
            move(top.item, gone.item, 0, 0, true, true)
        } else if (top) {
            // Only the page that ends on top moves; pages opened beneath it appear at once.
            for (let i = 0; i < opened.length - 1; ++i)
                hide(opened[i].item)
            if (top.fade)
                move(top.item, below ? below.item : null, 0, 0, true, false)
            else
                move(top.item, below ? below.item : null, navigator.width, -navigator.width, false, false)
        } else {
            leaving = gone.item
            if (gone.fade)
                move(below.item, gone.item, 0, 0, false, true)
            else
                move(below.item, gone.item, -navigator.width, navigator.width, false, false)
        }
    }

    function hide(item) {
        if (item)
            item.visible = false
    }

    function place(item, x, opacity) {
        if (!item)
            return
        item.x = x
        item.opacity = opacity
        item.visible = true
    }

    // Slides the entering page in from enterFrom and the exiting one out to exitTo; either may fade instead.
    // Only the animations that move a page run, so that the change ends when its moves do.
    function move(enter, exit, enterFrom, exitTo, enterFades, exitFades) {
        place(enter, enterFrom, enterFades ? 0 : 1)
        place(exit, 0, 1)
        enterSlide.from = enterFrom
        exitSlide.to = exitTo
        run(enterSlide, enterFrom !== 0 ? enter : null)
        run(exitSlide, exitTo !== 0 ? exit : null)
        run(enterFade, enterFades ? enter : null)
        run(exitFade, exitFades ? exit : null)
        if (!moving())
            settle()
    }

    function run(animation, item) {
        if (item) {
            animation.target = item
            animation.start()
        }
    }

    function moving() {
        return enterSlide.running || exitSlide.running || enterFade.running || exitFade.running
    }

    function animationStopped() {
        if (!moving())
            settle()
    }

    // Ends a change: the page that went is destroyed and only the top page is shown.
    function settle() {
        discard(leaving)
        leaving = null
        for (let i = 0; i < entries.length; ++i) {
            const item = entries[i].item
            if (item) {
                item.x = 0
                item.opacity = 1
                item.visible = i === entries.length - 1
            }
        }
    }

    NumberAnimation { id: enterSlide; property: "x"; to: 0; duration: navigator.slideDuration; easing.type: Easing.OutCubic; onRunningChanged: if (!running) navigator.animationStopped() }
    NumberAnimation { id: exitSlide; property: "x"; from: 0; duration: navigator.slideDuration; easing.type: Easing.OutCubic; onRunningChanged: if (!running) navigator.animationStopped() }
    NumberAnimation { id: enterFade; property: "opacity"; from: 0; to: 1; duration: 150; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve; onRunningChanged: if (!running) navigator.animationStopped() }
    NumberAnimation { id: exitFade; property: "opacity"; from: 1; to: 0; duration: 300; easing.type: Easing.Bezier; easing.bezierCurve: navigator.fadeCurve; onRunningChanged: if (!running) navigator.animationStopped() }

    // No click reaches the pages while they move.
    MouseArea {
        anchors.fill: parent
        z: 1
        visible: navigator.busy
        acceptedButtons: Qt.AllButtons
    }
}
