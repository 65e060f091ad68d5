#pragma once

#include <QCoro/QCoroTask>

#include <memory>

class LinkOpener;
class ViewBarcode;

// Opens a record's marketplace link: in the shopping app when one takes it, else on the web.
// Throws ProductLinkNotOpened when the record has no link or no app takes it or opens it.
QCoro::Task<> openProductLink(std::shared_ptr<LinkOpener> links, std::shared_ptr<const ViewBarcode> view);
