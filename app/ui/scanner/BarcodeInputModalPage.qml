import QtQuick
import Tivora.Scanner
import Tivora.Shell

// The manual entry sheet as the page of its route, with the scanner the route names.
Item {
    id: root

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "page:" + pageLocation

    BarcodeInputModalRoute {
        id: route
        extra: root.pageExtra
    }

    BarcodeInputModal {
        anchors.fill: parent
        viewModel: route.viewModel
        onCloseRequested: AppRouter.pop()
    }
}
