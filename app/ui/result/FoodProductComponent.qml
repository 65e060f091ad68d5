import QtQuick
import Tivora.L10n
import Tivora.Theme

// The food section: ingredients, nutrient values and scores in one card.
Column {
    id: food

    // See ProductSectionContents::food.
    property var section: ({})

    SectionTitle {
        width: food.width
        text: S.current.ResultTitleNutritionalInformation
    }

    Item { width: 1; height: 16 }

    ProductCard {
        objectName: "foodCard"
        width: food.width

        ResultDropdown {
            objectName: "ingredientsPanel"
            width: parent.width
            visible: (food.section.ingredients || "").length > 0
            title: S.current.ResultTitleIngredients

            IngredientsBox {
                width: parent.width
                ingredients: food.section.ingredients || ""
            }
        }

        ResultDropdown {
            objectName: "valuesPanel"
            width: parent.width
            visible: food.section.hasValues === true
            title: S.current.ResultTitleValues

            Repeater {
                model: food.section.values || []

                Item {
                    objectName: "nutrientItem" + index
                    required property int index
                    required property var modelData
                    width: parent.width
                    height: Math.max(24, nutrientText.implicitHeight + 8)

                    Rectangle {
                        objectName: "nutrientDot"
                        width: 8
                        height: 8
                        radius: 2
                        anchors.verticalCenter: parent.verticalCenter
                        color: modelData.color
                    }

                    Text {
                        id: nutrientText
                        objectName: "nutrientText"
                        x: 16
                        width: parent.width - x - quantity.width - 8
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        color: Theme.onSurfaceVariant
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }

                    // However long the amount, half the row stays for its label.
                    Text {
                        id: quantity
                        objectName: "nutrientQuantity"
                        width: Math.min(implicitWidth, (parent.width - nutrientText.x) / 2)
                        elide: Text.ElideRight
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        text: modelData.quantity
                        textFormat: Text.PlainText
                        color: Theme.text
                        font.family: Theme.fontFamily
                        font.pixelSize: 14
                    }
                }
            }
        }

        ResultDropdown {
            objectName: "scoresPanel"
            width: parent.width
            visible: food.section.hasScores === true
            title: S.current.ResultTitleScore

            Repeater {
                model: food.section.scores || []

                Column {
                    objectName: "scoreRow" + index
                    required property int index
                    required property var modelData
                    width: parent.width

                    SectionDivider {
                        width: parent.width
                        indent: 12
                        visible: index > 0
                    }

                    Row {
                        width: parent.width
                        spacing: 8

                        Image {
                            objectName: "scoreImage"
                            height: 40
                            fillMode: Image.PreserveAspectFit
                            source: modelData.asset
                        }

                        Rectangle {
                            width: 1
                            height: 40
                            color: Theme.outline
                        }

                        Text {
                            objectName: "scoreLabel"
                            width: parent.width - x
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: Theme.onSurfaceVariant
                            font.family: Theme.fontFamily
                            font.pixelSize: 14
                        }
                    }
                }
            }
        }
    }
}
