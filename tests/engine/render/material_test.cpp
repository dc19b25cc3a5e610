/*
 * Exercises a material as an ordered table of typed, named properties, with shortcuts for its main
 * colour and texture. The tests go through adding and listing properties, then misuse, then
 * copying. Misuse has to leave the table as it was and log a warning, which is why that test
 * captures the log before it touches the material.
 */
#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Material, ListsItsPropertiesByIndexWithTypeAndName) {
    Material m("Block", "Standard");
    m.SetColor("_SColor", {0, 0, 1, 1});
    m.SetFloat("_Glossiness", 0.5f);
    m.SetInt("_Mode", 2);
    m.SetColor({1, 0, 0, 1}); // "_Color" is already there: no new entry

    struct Expected {
        const char* name;
        MaterialPropertyType type;
    };
    const Expected expected[] = {{"_Color", MaterialPropertyType::Color},
                                 {"_MainTex", MaterialPropertyType::Texture},
                                 {"_SColor", MaterialPropertyType::Color},
                                 {"_Glossiness", MaterialPropertyType::Float},
                                 {"_Mode", MaterialPropertyType::Int}};
    // The constructor supplies "_Color" and "_MainTex", and the three new names follow in the
    // order they were set: 2 + 3 = 5.
    ASSERT_EQ(m.PropertyCount(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(m.PropertyName(i), expected[i].name);
        EXPECT_EQ(m.PropertyType(i), expected[i].type);
    }
    EXPECT_EQ(m.Color(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(m.GetColor("_SColor"), glm::vec4(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(m.GetFloat("_Glossiness"), 0.5f);
    EXPECT_EQ(m.GetInt("_Mode"), 2);
    EXPECT_EQ(m.MainTexture(), nullptr);
}

TEST(Material, WrongTypesAndMissingPropertiesAreWarnedAndChangeNothing) {
    LogCapture log;
    ScopedQuietLog quiet;
    Material m("Block");
    m.SetFloat("_Color", 0.5f);
    EXPECT_EQ(m.Color(), glm::vec4(1.0f));
    EXPECT_EQ(m.GetFloat("_Color"), 0.0f);
    EXPECT_EQ(m.GetInt("_Missing"), 0);
    EXPECT_EQ(m.PropertyName(7), "");
    // One warning each for writing a float to a colour, reading a colour as a float, reading a
    // missing int and asking for index 7. Reading the colour properly adds none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 4);
    EXPECT_EQ(m.PropertyCount(), 2);
}

TEST(Material, CopyIsIndependentWithItsOwnIdentity) {
    auto original = Material::Create("Block", "Unlit/Color");
    auto texture = Texture2D::Create("t", 2, 2);
    original->SetMainTexture(texture);
    original->SetTransparent(true);

    auto copy = original->Copy();
    EXPECT_NE(copy->GetInstanceID(), original->GetInstanceID());
    EXPECT_EQ(copy->Name(), "Block");
    EXPECT_TRUE(copy->Unlit());
    EXPECT_TRUE(copy->Transparent());
    EXPECT_EQ(copy->MainTexture(), texture); // textures are shared, not copied

    // Changing a value and adding a property both go to the copy only, so the two property tables
    // must not share storage.
    copy->SetColor({0, 1, 0, 1});
    copy->SetInt("_Added", 1);
    EXPECT_EQ(original->Color(), glm::vec4(1.0f));
    EXPECT_FALSE(original->HasProperty("_Added"));
    EXPECT_FALSE(Material("Lit").Unlit());
}
