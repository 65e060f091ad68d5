import QtQuick
import Tivora.L10n
import Tivora.Theme

// The card that thanks for an answer; it goes by itself.
SurveyCardFrame {
    id: card
    objectName: "thanksSurveyCard"

    signal close()

    closeName: "thanksSurveyClose"
    onCloseTapped: card.close()

    SurveyGlyphBox {
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "result/thanks"
    }

    Item { width: 1; height: 20 }

    Text {
        width: parent.width
        text: S.current.resultsPageSurveyThankYouHeader
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Bold
    }

    Item { width: 1; height: 16 }

    Text {
        width: parent.width
        text: S.current.resultsPageSurveyThankYouDescription
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.onSurfaceVariant
        font.family: Theme.fontFamily
        font.pixelSize: 14
    }
}
