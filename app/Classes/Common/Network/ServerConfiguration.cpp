/*
 * Builds the addresses that requests and web pages use from the settings, which are read again at
 * each call. An address that does not parse or has no host ends in fatalError, so callers get a
 * usable URL and need no error path.
 */
#include "Common/Network/ServerConfiguration.h"

#include "Core/FatalError.h"

namespace {

// The addresses are made from settings and decimal indexes, so one that does not parse is a configuration fault.
URL address(const platform::Setting& scheme, const std::string& host, const std::string& path) {
    const auto text = platform::Settings::shared().value(scheme) + "://" + host + path;
    const auto url = URL::fromString(text);
    // A text can parse as a URL and still have no host, so both are tested.
    if (!url || url->host().empty()) fatalError("The server address '" + text + "' is not a URL; check the settings");
    return *url;
}

std::string serverDomain() { return platform::Settings::shared().value(serverDomainSetting); }

}  // namespace

URL serverRoot() { return address(serverSchemeSetting, serverDomain(), "/"); }

URL uploadHostRoot(const std::string& index) {
    // The index "3" puts "s3." in front of the domain; a port in the domain setting stays at the
    // end, where it belongs.
    return address(serverSchemeSetting, "s" + index + "." + serverDomain(), "/step/");
}

URL searchAddress() {
    return address(searchSchemeSetting, platform::Settings::shared().value(searchHostSetting), "/api/v1/search");
}

// Unlike the other settings, this one holds a whole address with its scheme, so it is parsed
// directly and not through address().
URL webSitePage(std::string_view path) {
    const auto site = platform::Settings::shared().value(webSiteSetting);
    const auto url = URL::fromString(site);
    if (!url || url->host().empty()) fatalError("The web site address '" + site + "' is not a URL; check the settings");
    return url->appendingPathComponent(path);
}
