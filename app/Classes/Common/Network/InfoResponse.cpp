/*
 * Turns the onboarding name in the info reply into a BoardInstructor and back, with on_basic as
 * the fallback.
 */
#include "Common/Network/InfoResponse.h"

#include <array>

namespace {
// boardInstructorNamed searches this list alone, so a new value must be added here as well as to
// the switch in rawValue, or its name is not recognised.
constexpr std::array allInstructors{BoardInstructor::on_basic, BoardInstructor::on_animated, BoardInstructor::on_mil,
                                    BoardInstructor::on_video, BoardInstructor::on_black};
}  // namespace

std::string_view rawValue(BoardInstructor instructor) {
    switch (instructor) {
        case BoardInstructor::on_basic: return "on_basic";
        case BoardInstructor::on_animated: return "on_animated";
        case BoardInstructor::on_mil: return "on_mil";
        case BoardInstructor::on_video: return "on_video";
        case BoardInstructor::on_black: return "on_black";
    }
    return "on_basic";
}

std::optional<BoardInstructor> boardInstructorNamed(std::string_view raw) {
    for (const auto instructor : allInstructors) {
        if (rawValue(instructor) == raw) return instructor;
    }
    return std::nullopt;
}

void InfoResponse::mapping(JSONMap& map) {
    map("status", status);
    map("r_id", r_id);
    map("onboarding", onboarding);
}

BoardInstructor InfoResponse::boardInstructor() const {
    if (!onboarding) return BoardInstructor::on_basic;
    // A missing and an unknown name end alike: "on_mil" gives on_mil, while "on_other" gives
    // on_basic.
    return boardInstructorNamed(*onboarding).value_or(BoardInstructor::on_basic);
}
