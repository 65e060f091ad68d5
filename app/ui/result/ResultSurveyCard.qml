import QtQuick
import QtQuick.Layouts
import Tivora.L10n
import Tivora.Theme
import "../widgets"

// The card that asks whether the result was useful.
SurveyCardFrame {
    id: card
    objectName: "resultSurveyCard"

    signal yes()
    signal no()
    signal close()

    closeName: "resultSurveyClose"
    onCloseTapped: card.close()

    SurveyGlyphBox {
        anchors.horizontalCenter: parent.horizontalCenter
        icon: "result/survey"
    }

    Item { width: 1; height: 20 }

    Text {
        objectName: "resultSurveyTitle"
        width: parent.width
        text: S.current.resultsPageSurveyTitle
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        color: Theme.text
        font.family: Theme.fontFamily
        font.pixelSize: 16
        font.weight: Font.Bold
    }

    Item { width: 1; height: 20 }

    RowLayout {
        width: parent.width
        spacing: 12

        CommonButton {
            objectName: "resultSurveyYes"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            buttonType: "outlined"
            label: S.current.resultsPageSurveyAnswerYes
            onClicked: card.yes()
        }
        CommonButton {
            objectName: "resultSurveyNo"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            buttonType: "outlined"
            label: S.current.resultsPageSurveyAnswerNo
            onClicked: card.no()
        }
    }
}
