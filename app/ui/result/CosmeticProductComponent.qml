import QtQuick
import Tivora.L10n

// The cosmetic section: the ingredients with the period after opening.
Column {
    id: cosmetic

    // See ProductSectionContents::cosmetic.
    property var section: ({})
    readonly property bool hasIngredients: (section.ingredients || "").length > 0

    SectionTitle {
        width: cosmetic.width
        text: S.current.ResultTitleProductInformation
    }

    Item { width: 1; height: 16 }

    ProductCard {
        objectName: "cosmeticCard"
        width: cosmetic.width
        visible: cosmetic.hasIngredients

        ResultDropdown {
            objectName: "ingredientsPanel"
            width: parent.width
            title: S.current.ResultTitleIngredients

            IngredientsBox {
                width: parent.width
                ingredients: cosmetic.section.ingredients || ""
                period: cosmetic.section.period || ""
            }
        }
    }

    Item { width: 1; height: 16; visible: cosmetic.hasIngredients }
}
