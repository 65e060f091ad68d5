import QtQuick
import QtQuick.Controls
import Tivora.L10n
import Tivora.Lottery
import Tivora.Theme
import Tivora.Widgets
import "../widgets"

// What each match of a game pays, its odds, and what the game's multiplier makes of each prize.
Rectangle {
    id: root

    property string pageLocation
    property string pageScreen
    property var pageExtra

    objectName: "page:" + pageLocation
    color: Theme.background

    LotteryPrizesOddsViewModel {
        id: viewModel
        objectName: "lotteryPrizesOddsViewModel"
    }

    CommonAppBar {
        id: appBar
        width: parent.width
        title: S.current.lotteryPrizesSection
        leading: CommonAppBarAction {
            objectName: "lotteryPrizesBack"
            icon: "glyphs/e804"
            onTapped: viewModel.back()
        }
    }

    Flickable {
        anchors.top: appBar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentHeight: content.height
        clip: true

        Column {
            id: content
            x: 16
            width: parent.width - 32

            Item { width: 1; height: 16 }

            CommonDropdown {
                objectName: "lotteryGameDropdown"
                width: parent.width
                items: viewModel.games
                selectedValue: viewModel.game
                onChanged: value => viewModel.chooseGame(value)
            }

            Item { width: 1; height: 36 }

            LotteryHeading { text: S.current.lotteryTitlePrizes }

            Item { width: 1; height: 12 }

            LotteryPrizesTable {
                objectName: "lotteryPrizeTable"
                width: parent.width
                header: viewModel.prizeHeader
                rows: viewModel.prizeRows
                showMultipliers: false
            }

            Item { width: 1; height: 12 }

            LotteryFootnote { objectName: "lotteryPrizeFootnote"; text: viewModel.prizeFootnote }

            Item { width: 1; height: 36 }

            LotteryHeading { objectName: "lotteryMultiplierTitle"; text: viewModel.multiplierTitle }

            Item { width: 1; height: 12 }

            LotteryPrizesTable {
                objectName: "lotteryMultiplierTable"
                width: parent.width
                header: viewModel.multiplierHeader
                rows: viewModel.multiplierRows
                showMultipliers: true
            }

            Item { width: 1; height: 12 }

            LotteryFootnote { objectName: "lotteryMultiplierFootnote"; text: viewModel.multiplierFootnote }

            Item { width: 1; height: 16 }
        }
    }

    component LotteryHeading: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 24
        font.weight: Font.Bold
        font.letterSpacing: -0.2
    }

    component LotteryFootnote: Text {
        width: parent ? parent.width : 0
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        color: Theme.scrim
        font.family: Theme.fontFamily
        font.pixelSize: 10
    }
}
