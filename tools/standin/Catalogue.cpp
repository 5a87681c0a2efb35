/*
 * Holds the fixed gender and style tables and writes them as JSON in the language asked for.
 * languageOf turns a language tag into an index into each option's names, and categories adds a
 * picture address built from the caller's origin. Orders are checked against the same tables
 * through styleName and isOrderGender, so what is offered and what is accepted stay together.
 */
#include "standin/Catalogue.h"

#include "standin/ImageStore.h"

#include <array>
#include <cctype>

namespace standin::catalogue {

namespace {

// The values index Names, so every row below lists its names in this order; languageCount must
// stay last, as it sets the array size.
enum Language { english, german, spanish, french, languageCount };
using Names = std::array<const char *, languageCount>;

struct Option {
    const char *id;
    Names names;
};

const std::array<Option, 2> genderOptions{{
    {"female", {"Woman", "Frau", "Mujer", "Femme"}},
    {"men", {"Man", "Mann", "Hombre", "Homme"}},
}};

// Ids must differ across both style tables, because styleName searches them together and returns
// the first match.
const std::array<Option, 6> menStyles{{
    {"101", {"Knight", "Ritter", "Caballero", "Chevalier"}},
    {"102", {"Astronaut", "Astronaut", "Astronauta", "Astronaute"}},
    {"103", {"Cyberpunk", "Cyberpunk", "Ciberpunk", "Cyberpunk"}},
    {"104", {"Viking", "Wikinger", "Vikingo", "Viking"}},
    {"105", {"Noir detective", "Noir-Detektiv", "Detective noir", "Détective noir"}},
    {"106", {"Explorer", "Entdecker", "Explorador", "Explorateur"}},
}};

const std::array<Option, 6> femaleStyles{{
    {"201", {"Elf queen", "Elfenkönigin", "Reina elfa", "Reine elfe"}},
    {"202", {"Astronaut", "Astronautin", "Astronauta", "Astronaute"}},
    {"203", {"Cyberpunk", "Cyberpunk", "Ciberpunk", "Cyberpunk"}},
    {"204", {"Art nouveau", "Jugendstil", "Art nouveau", "Art nouveau"}},
    {"205", {"Film star", "Filmstar", "Estrella de cine", "Star de cinéma"}},
    {"206", {"Explorer", "Entdeckerin", "Exploradora", "Exploratrice"}},
}};

// "de", "DE" and "de-AT" all mean German.
Language languageOf(std::string_view lang) {
    std::string code;
    // Only the part before the first "-" or "_" counts; without one, the whole tag is taken.
    for (char c : lang.substr(0, lang.find_first_of("-_"))) {
        // tolower is undefined for negative values, which a plain char may hold, hence the cast.
        code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (code == "de") return german;
    if (code == "es") return spanish;
    if (code == "fr") return french;
    return english;
}

}  // namespace

nlohmann::json genders(std::string_view lang) {
    auto list = nlohmann::json::array();
    for (const Option &option : genderOptions) {
        list.push_back({{"gender_id", option.id}, {"gender_name", option.names[languageOf(lang)]}});
    }
    return {{"genders", list}};
}

nlohmann::json categories(std::string_view gender, std::string_view lang, const std::string &origin) {
    auto list = nlohmann::json::array();
    const auto add = [&](const auto &styles) {
        for (const Option &style : styles) {
            const ImageSpec picture{std::string("style-") + style.id, 256, 256, ImageFormat::png};
            list.push_back({{"category_id", style.id},
                            {"category_name", style.names[languageOf(lang)]},
                            {"category_image", origin + picture.path()}});
        }
    };
    // A gender without its own table, such as "other", adds nothing and leaves an empty array.
    if (gender == "men") add(menStyles);
    if (gender == "female") add(femaleStyles);
    return {{"categories", list}};
}

std::optional<std::string> styleName(std::string_view categoryId) {
    // The braced list needs both pointers to have one type, so this compiles only while the two
    // tables are equally long.
    for (const auto *styles : {&menStyles, &femaleStyles}) {
        for (const Option &style : *styles) {
            if (categoryId == style.id) return style.names[english];
        }
    }
    return std::nullopt;
}

bool isOrderGender(std::string_view gender) {
    // "other" is what the app sends when no gender was chosen.
    return gender == "men" || gender == "female" || gender == "other";
}

}  // namespace standin::catalogue
