/*
 * Declares the web link parser, whose only state is three readers. parse asks them in the order
 * they are declared here and keeps the first result, whose link it shows with readable escapes.
 */
#pragma once

#include "domain/parsing/url_code_parser.h"
#include "infrastructure/parsing/result/bookmark_docomo_result_parser.h"
#include "infrastructure/parsing/result/urlto_result_parser.h"
#include "infrastructure/parsing/uri_result_parser_extension.h"

// Web links: DoCoMo bookmarks, "URLTO:" forms, then the own link rules.
class ZxingUrlCodeParser : public UrlCodeParser {
public:
    QCoro::Task<std::shared_ptr<const CodeObject>> parse(QString message, CodeSymbologies symbology) override;

private:
    BookmarkDoCoMoResultParser bookmarkParser_;
    UrltoResultParser urltoParser_;
    URIResultParserExtension uriParser_;
};
