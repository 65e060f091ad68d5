import QtQuick
import Tivora.L10n

ProfileFieldFormView {
    label: S.current.qrCreationProfileIdLabel
    hint: S.current.qrCreationProfileIdPlaceholder
    identifier: "facebook_field"
}
