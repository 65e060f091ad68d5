import QtQuick

// The uncategorised section: the barcode number, category and country rows.
ResultBoxContainer {
    // See ViewBarcodeProductScreenModel: the rows of the section.
    property var section: ({})
    signal rowCopied(int entry)

    entries: section.rows || []
    onCopyRequested: (entry, half) => rowCopied(entry)
}
