import QtQuick
import Tivora.L10n

// The marketplace offer's section: description, rating and prices, and other sellers.
Column {
    id: offer

    // See ProductSectionContents::ecommerce.
    property var section: ({})
    property int descriptionMaxLines: 5
    signal marketplace(string origin)

    spacing: 16

    SectionTitle {
        width: offer.width
        text: S.current.ResultTitleProductInformation
    }

    ProductCard {
        objectName: "descriptionCard"
        width: offer.width
        visible: (offer.section.description || "").length > 0

        DescriptionWidget {
            width: parent.width
            opensMarketplace: offer.section.opensMarketplace === true
            description: offer.section.description || ""
            maxLines: offer.descriptionMaxLines
            onMarketplace: origin => offer.marketplace(origin)
        }
    }

    ProductCard {
        objectName: "priceCard"
        width: offer.width
        visible: offer.section.hasPriceCard === true

        ScoreWidget {
            width: parent.width
            opensMarketplace: offer.section.opensMarketplace === true
            visible: offer.section.hasRating === true
            stars: offer.section.stars || []
            rating: offer.section.rating || ""
            onMarketplace: origin => offer.marketplace(origin)
        }

        PriceWidget {
            width: parent.width
            opensMarketplace: offer.section.opensMarketplace === true
            visible: (offer.section.prices || []).length > 0
            prices: offer.section.prices || []
            onMarketplace: origin => offer.marketplace(origin)
        }
    }

    ProductCard {
        objectName: "sellersCard"
        width: offer.width
        visible: (offer.section.sellers || []).length > 0

        SellersWidget {
            width: parent.width
            opensMarketplace: offer.section.opensMarketplace === true
            sellers: offer.section.sellers || []
            onMarketplace: origin => offer.marketplace(origin)
        }
    }
}
