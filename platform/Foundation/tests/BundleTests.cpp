/*
 * Checks how a Bundle picks localizations, texts and resource files from a folder. SetUp writes a
 * small resource tree, and each test then sets the language variables it needs. Several tests
 * change them while keeping the same Bundle, so they also pin down that the languages are looked
 * up at each call and not fixed at construction.
 */
#include <gtest/gtest.h>

#include "Foundation/Bundle.h"
#include "FoundationFixture.h"

namespace {

class BundleTest : public FoundationFixture {
protected:
    void SetUp() override {
        FoundationFixture::SetUp();
        const auto strings = [&](const std::string& localization, const std::string& table, const std::string& text) {
            writeFile(resourcesFolder() / (localization + ".lproj") / (table + ".strings"), text);
        };
        // "only.english" and the table "Other" exist in English alone, so finding them under
        // another language proves the fallback.
        strings("en", "Localizable", "\"greeting\" = \"Hello\";\n\"only.english\" = \"English only\";");
        strings("en", "Other", "\"greeting\" = \"Hello from the other table\";");
        strings("de", "Localizable", "\"greeting\" = \"Hallo\";");
        strings("de-AT", "Localizable", "\"greeting\" = \"Servus\";");
        strings("pt-BR", "Localizable", "\"greeting\" = \"Olá\";");
        strings("fr", "Localizable", "\"greeting\" = \"Bonjour\"\n\"missing\" = \"semicolon\";");
        writeFile(resourcesFolder() / "welcomeVideo.mp4", "video");
        // The upper-case extension is there for the test of exact file names.
        writeFile(resourcesFolder() / "stSecondVideo.MP4", "video");
        writeFile(resourcesFolder() / "de.lproj" / "onlyGerman.png", "image");
    }
};

TEST_F(BundleTest, findsItsLocalizationsAsLprojFolders) {
    const Bundle bundle(resourcesFolder());
    // The names come sorted. "fr" is listed although its table is malformed, because the folder
    // alone makes a localization.
    EXPECT_EQ(bundle.localizations(), (std::vector<std::string>{"de", "de-AT", "en", "fr", "pt-BR"}));
    EXPECT_EQ(bundle.developmentLocalization(), "en");
}

TEST_F(BundleTest, prefersTheFirstOfTheUsersLanguagesThatItHasAndFallsBackToTheDevelopmentLocalization) {
    struct Case {
        std::optional<std::string> language;
        std::optional<std::string> lang;
        std::string expected;
    };
    // Region matters where it can: de_AT finds de-AT, while pt_PT has no folder and takes pt-BR,
    // which shares its language. LANGUAGE goes before LANG, so "fr_CA" beats de_DE. With "ja:it"
    // neither entry has a folder and the French of LANG is used; with ja and it_IT nothing matches
    // and the development localization remains.
    const Case cases[] = {
        {std::nullopt, "de_DE.UTF-8", "de"},
        {std::nullopt, "de_AT.UTF-8@euro", "de-AT"},
        {std::nullopt, "pt_PT.UTF-8", "pt-BR"},
        {"ja:de", "en_US.UTF-8", "de"},
        {"ja:it", "fr_FR.UTF-8", "fr"},
        {"fr_CA", "de_DE.UTF-8", "fr"},
        {"ja", "it_IT.UTF-8", "en"},
        {"", "C", "en"},
        {std::nullopt, "POSIX", "en"},
        {std::nullopt, std::nullopt, "en"},
    };
    const Bundle bundle(resourcesFolder());
    for (const auto& [language, lang, expected] : cases) {
        SCOPED_TRACE(language.value_or("(unset)") + " / " + lang.value_or("(unset)"));
        setLanguages(language, lang);
        EXPECT_EQ(bundle.preferredLocalizations(), std::vector<std::string>{expected});
    }
}

TEST_F(BundleTest, takesTheLocaleFromLcAllBeforeLcMessagesBeforeLang) {
    const Bundle bundle(resourcesFolder());
    // LANG stays French throughout, and setLanguages clears the other two variables. Each step
    // then adds a stronger variable on top, so the result changes only if the order of precedence
    // holds.
    setLanguages(std::nullopt, "fr_FR.UTF-8");
    setEnvironment("LC_MESSAGES", "de_AT.UTF-8");
    EXPECT_EQ(bundle.preferredLocalizations(), std::vector<std::string>{"de-AT"});
    setEnvironment("LC_ALL", "pt_BR.UTF-8");
    EXPECT_EQ(bundle.preferredLocalizations(), std::vector<std::string>{"pt-BR"});
}

TEST_F(BundleTest, looksUpTextsInThePreferredLocalizationThenInTheDevelopmentOne) {
    const Bundle bundle(resourcesFolder());
    setLanguages(std::nullopt, "de_DE.UTF-8");
    EXPECT_EQ(bundle.localizedString("greeting"), "Hallo");
    EXPECT_EQ(bundle.localizedString("only.english"), "English only");
    // The German folder has no table "Other", so the whole table comes from English.
    EXPECT_EQ(bundle.localizedString("greeting", "", "Other"), "Hello from the other table");
    // A key found nowhere returns the default text, or the key itself when that default is empty.
    // A missing table behaves like a missing key.
    EXPECT_EQ(bundle.localizedString("pack.status.normal.title"), "pack.status.normal.title");
    EXPECT_EQ(bundle.localizedString("pack.status.normal.title", "Pack %d"), "Pack %d");
    EXPECT_EQ(bundle.localizedString("greeting", "", "Missing"), "greeting");
}

TEST_F(BundleTest, skipsAMalformedTableWithOneWarning) {
    const Bundle bundle(resourcesFolder());
    setLanguages("fr", std::nullopt);
    // Capturing starts after the Bundle is made and still sees the warning, because tables are
    // parsed at the first lookup.
    testing::internal::CaptureStderr();
    EXPECT_EQ(bundle.localizedString("greeting"), "Hello");
    // The second lookup must give the same fallback without parsing and warning again.
    EXPECT_EQ(bundle.localizedString("greeting"), "Hello");
    const auto warnings = testing::internal::GetCapturedStderr();
    EXPECT_NE(warnings.find("fr.lproj/Localizable.strings was skipped: line 2: expected ';'"), std::string::npos)
        << warnings;
    // The first and last place of "warning:" are equal only if it does not occur twice.
    EXPECT_EQ(warnings.find("warning:"), warnings.rfind("warning:")) << warnings;
}

TEST_F(BundleTest, findsResourcesByExactNameAndExtension) {
    const Bundle bundle(resourcesFolder());
    setLanguages(std::nullopt, "de_DE.UTF-8");
    EXPECT_EQ(bundle.pathForResource("welcomeVideo", "mp4"), resourcesFolder() / "welcomeVideo.mp4");
    // Extensions compare by case, so "mp4" and "MP4" name different files, in both directions.
    EXPECT_EQ(bundle.pathForResource("welcomeVideo", "MP4"), std::nullopt);
    EXPECT_EQ(bundle.pathForResource("stSecondVideo", "mp4"), std::nullopt);
    EXPECT_EQ(bundle.urlForResource("stSecondVideo", "MP4"), URL::fileURL(resourcesFolder() / "stSecondVideo.MP4"));
    EXPECT_EQ(bundle.urlForResource("missing", "png"), std::nullopt);
    // Found inside the German folder while German is preferred; once English is, the same name
    // gives nothing.
    EXPECT_EQ(bundle.pathForResource("onlyGerman", "png"), resourcesFolder() / "de.lproj" / "onlyGerman.png");
    setLanguages(std::nullopt, "en_US.UTF-8");
    EXPECT_EQ(bundle.pathForResource("onlyGerman", "png"), std::nullopt);
}

TEST_F(BundleTest, mainIsOneObjectForTheResourceFolderOfTheSetting) {
    EXPECT_EQ(&Bundle::main(), &Bundle::main());
    EXPECT_EQ(Bundle::main().resourcePath(), resourcesFolder());
    // Without the setting the folder is "Resources" beside the running executable, which
    // /proc/self/exe links to on Linux. main() has to notice the change although it was used
    // before.
    platform::Settings::shared().removeOverride("resources-dir");
    EXPECT_EQ(Bundle::main().resourcePath(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Resources");
}

}  // namespace
