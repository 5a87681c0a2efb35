#pragma once

#include "standin/RecordedRequest.h"

#include <httplib.h>

#include <string>
#include <vector>

namespace standin {

// A multipart upload may carry the app's fixed "Content-Type: application/json" beside its own multipart type; the
// multipart one is put first so that the form is read as a form.
void preferMultipartContentType(httplib::Request &request);

// Reads the body of a request: its parts when it is a multipart form, else the bytes into `body`. A request with
// neither Content-Length nor chunked transfer coding has none, and is answered at once.
std::vector<RecordedPart> readBody(const httplib::Request &request, const httplib::ContentReader &reader,
                                   std::string &body);

RecordedRequest capture(const httplib::Request &request, Endpoint endpoint, std::vector<RecordedPart> parts,
                        std::string body);

}  // namespace standin
