#pragma once

#include <string>
#include <string_view>

#include "Core/Settings.h"
#include "Foundation/URL.h"

// Where the app's requests go. The defaults are the production addresses; the tests and the run command point them
// at the stand-in server on loopback (a domain may carry a port, "localhost:40123").
inline constexpr platform::Setting serverSchemeSetting{"server-scheme", "https"};
inline constexpr platform::Setting serverDomainSetting{"server-domain", "api.orvelle.app"};
inline constexpr platform::Setting searchSchemeSetting{"search-scheme", "https"};
inline constexpr platform::Setting searchHostSetting{"search-host", "search.orvelle.app"};
// The maker's web site.
inline constexpr platform::Setting webSiteSetting{"web-site", "https://orvelle.app/"};

// The maker's server root: scheme://domain/
URL serverRoot();
// The numbered upload host of the photo at position `index`: scheme://s<index>.domain/step/
URL uploadHostRoot(const std::string& index);
// The outside image search: scheme://host/api/v1/search
URL searchAddress();
// A page of the maker's web site: the site's address with `path` appended ("terms" gives https://orvelle.app/terms).
URL webSitePage(std::string_view path);
