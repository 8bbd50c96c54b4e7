#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// Addresses come from pages, boxes and lists: one rule decides which of them are web
// addresses, for fetching, downloading and opening alike.
namespace WebAddress {

// The text, trimmed, as an http or https address with a host, or nothing. "//host/path", as
// the marketplace's pages write picture and link addresses, is taken as https; a backslash
// before the query is a slash, as browsers read it. An address with a user name or password,
// or with a blank or a control character in its host (as it is or percent-encoded), is refused.
std::optional<QUrl> parse(const QString& text);

}  // namespace WebAddress
