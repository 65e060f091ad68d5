import QtQuick

// The survey slot of the product result: the survey card or the thanks card, each followed by a
// gap of 16, or nothing.
Column {
    id: slot

    property QtObject survey
    // Opens the detail sheet after a No.
    signal detailsRequested()

    spacing: 0

    ResultSurveyCard {
        width: slot.width
        visible: slot.survey && slot.survey.showSurveyCard
        onYes: slot.survey.yes()
        onNo: {
            slot.survey.no()
            slot.detailsRequested()
        }
        onClose: slot.survey.close()
    }

    ThanksSurveyCard {
        width: slot.width
        visible: slot.survey && !slot.survey.showSurveyCard && slot.survey.showThanksCard
        onClose: slot.survey.closeThanks()
    }

    Item {
        width: 1
        height: 16
        visible: slot.survey && (slot.survey.showSurveyCard || slot.survey.showThanksCard)
    }
}
