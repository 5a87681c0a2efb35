#pragma once

#include <optional>
#include <string_view>

#include "Common/Network/MappedFields.h"
#include "ObjectMapper/JSONMapping.h"

// The onboarding flows the start-up information can name, in this order; each has its name as raw value.
enum class BoardInstructor { on_basic, on_animated, on_mil, on_video, on_black };

std::string_view rawValue(BoardInstructor instructor);
// The flow whose raw value is exactly `raw`; none for any other text.
std::optional<BoardInstructor> boardInstructorNamed(std::string_view raw);

// The reply of the start-up information request.
class InfoResponse final : public JSONMappable {
public:
    MappedText status;
    MappedInteger r_id;
    MappedText onboarding;

    void mapping(JSONMap& map) override;

    // The flow `onboarding` names; the basic flow when it is absent or names none.
    BoardInstructor boardInstructor() const;
};
