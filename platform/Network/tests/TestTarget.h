/*
 * Serves as a request target made of plain public fields, which the overrides return by value. The
 * constructor fills all but the headers, and a test can change any field before it sends the
 * target.
 */
#pragma once

#include "Network/RequestTarget.h"

// A target whose every answer is a field the test sets.
struct TestTarget final : RequestTarget {
    explicit TestTarget(URL base_, std::string path_ = "", HTTPMethod method_ = HTTPMethod::get,
                        RequestTask task_ = RequestTask::plain())
        : base(std::move(base_)), pathText(std::move(path_)), verb(method_), content(std::move(task_)) {}

    URL baseURL() const override { return base; }
    std::string path() const override { return pathText; }
    HTTPMethod method() const override { return verb; }
    RequestTask task() const override { return content; }
    HTTPHeaders headers() const override { return fields; }

    URL base;
    std::string pathText;
    HTTPMethod verb;
    RequestTask content;
    // Not a constructor parameter, so each target starts with this one header.
    HTTPHeaders fields{{"Content-Type", "application/json"}};
};
