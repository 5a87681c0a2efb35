#pragma once

#include <string_view>

enum class HTTPMethod { get, head, post, put, patch, delete_ };

// The method's name as it goes on the wire ("GET", "POST", ...).
std::string_view methodName(HTTPMethod method);
