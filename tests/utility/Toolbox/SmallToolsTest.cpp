/*
 * Checks the small helpers one group at a time: ordering and sums over a list, number and motion
 * formulas, JSON arrays, files and paths, and on-screen debug messages. Most cases are pure calls
 * compared with values worked out by hand. The last two tests touch shared state, namely the user
 * path, the working directory and the scene's labels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "Scratch.h"
#include "engine/core/Files.h"
#include "engine/core/Paths.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Visual.h"
#include "support/LogWatch.h"
#include "utility/CollectionExtension.h"
#include "utility/DebugUtil.h"
#include "utility/FileHelper.h"
#include "utility/PhycisMath.h"
#include "utility/Serialization.h"
#include "utility/Utility.h"

using namespace zn;

namespace {

// Gives the collection tests an integer, a float and a text to use as keys.
struct Drop {
    std::string name;
    int weight = 0;
    float chance = 0;
    std::string tag;
    bool operator==(const Drop&) const = default;
};

// Describes its own fields by name, which is what lets the JSON reader fill it.
struct Price {
    std::string Currency;
    int Amount = 0;
    template <class C>
    static void DescribeFields(FieldBuilder<C>& f) {
        f("Currency", &Price::Currency)("Amount", &Price::Amount);
    }
};

std::vector<std::string> NamesOf(const std::vector<Drop>& drops) {
    std::vector<std::string> out;
    for (const auto& d : drops) out.push_back(d.name);
    return out;
}

}  // namespace

TEST(Collections, OrderingPutsTheSmallestKeyFirstUnlessDescendingAndKeepsTiesInOrder) {
    // Every key has a tie: a and c share weight 3, b and d share chance 0.25, a and d share tag x.
    // The expected lists thus show whether ties keep their source order.
    const std::vector<Drop> drops = {
        {"a", 3, 0.5f, "x"}, {"b", 1, 0.25f, "z"}, {"c", 3, 0.75f, "y"}, {"d", 2, 0.25f, "x"}};
    const auto weight = [](const Drop& d) { return d.weight; };
    const auto chance = [](const Drop& d) { return d.chance; };
    const auto tag = [](const Drop& d) { return d.tag; };
    // Descending is not the ascending list read backwards: by weight that would give c, a, d, b,
    // but the tied a and c stay in source order, giving a, c, d, b.
    const struct {
        std::vector<Drop> sorted;
        std::vector<std::string> names;
    } cases[] = {
        {CollectionExtension::MyOrderBy(drops, weight), {"b", "d", "a", "c"}},
        {CollectionExtension::MyOrderByDescending(drops, weight), {"a", "c", "d", "b"}},
        {CollectionExtension::OrderBy(drops, chance, false), {"b", "d", "a", "c"}},
        {CollectionExtension::OrderBy(drops, chance, true), {"c", "a", "b", "d"}},
        {CollectionExtension::MyOrderBy(drops, tag), {"a", "d", "c", "b"}},
        // A key of no comparable kind leaves the order alone.
        {CollectionExtension::MyOrderBy(drops, [](const Drop& d) { return d.weight > 1; }), {"a", "b", "c", "d"}},
    };
    for (const auto& c : cases) EXPECT_EQ(NamesOf(c.sorted), c.names);
    EXPECT_EQ(NamesOf(drops), (std::vector<std::string>{"a", "b", "c", "d"}));  // the source stays as it was
    // The sign follows the keys: weight 1 against 3 is negative, 3 against 3 is zero, chance 0.75
    // against 0.5 is positive.
    EXPECT_LT(CollectionExtension::Compare(drops[1], drops[0], weight), 0);
    EXPECT_EQ(CollectionExtension::Compare(drops[0], drops[2], weight), 0);
    EXPECT_GT(CollectionExtension::Compare(drops[2], drops[0], chance), 0);
}

TEST(Collections, SumsAreTakenInTheKeysType) {
    const std::vector<Drop> drops = {{"a", 3, 0.1f, ""}, {"b", 4, 0.2f, ""}, {"c", 5, 0.7f, ""}};
    EXPECT_EQ(CollectionExtension::MySum(drops, [](const Drop& d) { return d.weight; }), 12);
    const float f = CollectionExtension::MySum(drops, [](const Drop& d) { return d.chance; });
    // An exact comparison, so the sum has to be taken in float and from left to right; another
    // order or a wider type may round differently.
    EXPECT_EQ(f, (0.1f + 0.2f) + 0.7f);
    const double d = CollectionExtension::MySum(drops, [](const Drop& x) { return static_cast<double>(x.chance); });
    // The casts widen the float values, so the expected sum is built from 0.1f as a double and not
    // from the literal 0.1, which is a different number.
    EXPECT_EQ(d, (static_cast<double>(0.1f) + static_cast<double>(0.2f)) + static_cast<double>(0.7f));
    EXPECT_EQ(CollectionExtension::MySum(std::vector<Drop>{}, [](const Drop& x) { return x.weight; }), 0);
    EXPECT_TRUE(Utility::IsHave({"Fire", "Ice"}, "Ice"));
    // The match is case-sensitive.
    EXPECT_FALSE(Utility::IsHave({"Fire", "Ice"}, "ice"));
}

TEST(SmallTools, NumbersColoursAndDistances) {
    // Channels are given from 0 to 255 and divided by 255, so 51 becomes 0.2, while alpha is
    // passed as a fraction already.
    EXPECT_EQ(Utility::ConvertToColor(255, 0, 51, 0.5f), Color(1, 0, 0.2f, 0.5f));
    EXPECT_EQ(Utility::GetStandardFrameTime(), 0.016666668f);
    // Inside or on the edge the distance is 0. Beside an edge one gap counts, and past a corner
    // both do: (5, 6) is 3 and 4 away from the corner (2, 2), which gives 5.
    const struct {
        Vec2 point;
        float distance;
    } points[] = {{{1, 1}, 0}, {{0, 0}, 0}, {{1, 3}, 1}, {{1, -0.5f}, 0.5f}, {{-1, 1}, 1}, {{4, 1}, 2}, {{5, 6}, 5}};
    const Rect rect{0, 0, 2, 2};  // x and y from 0 to 2
    for (const auto& [p, d] : points) EXPECT_FLOAT_EQ(Utility::GetMinDistanceToRect(p, rect), d) << p.x << "," << p.y;
    EXPECT_EQ(Utility::GetLengthNum(0), 1.0);
    EXPECT_EQ(Utility::GetLengthNum(3), 1000.0);
    // 23 lies past 1e22, the last power of ten a double holds exactly, and the result must still
    // equal the literal.
    EXPECT_EQ(Utility::GetLengthNum(23), 1e23);
    // Negative lengths give 1, the same as 0, and no fractions.
    EXPECT_EQ(Utility::GetLengthNum(-2), 1.0);
    // 1e400 is beyond the range of a double, so the result is infinity.
    EXPECT_TRUE(std::isinf(Utility::GetLengthNum(400)));
    // The index is the number, and 0 and 11 are the neighbours just outside the numerals for 1 to
    // 10.
    const char* const numerals[] = {"", "Ⅰ", "Ⅱ", "Ⅲ", "Ⅳ", "Ⅴ", "Ⅵ", "Ⅶ", "Ⅷ", "Ⅸ", "Ⅹ", ""};
    for (int i = 0; i <= 11; ++i) EXPECT_EQ(Utility::ToRomanNum(i), numerals[i]) << i;
    EXPECT_EQ(Utility::ToRomanNum(-1), "");
}

TEST(SmallTools, MotionFormulas) {
    // The distance is 5 by the 3-4-5 triangle, covered in a time of 2.
    EXPECT_FLOAT_EQ(PhycisMath::GetSpeed({0, 0, 0}, {3, 4, 0}, 2), 2.5f);
    // A time of zero answers 0 instead of dividing by it.
    EXPECT_EQ(PhycisMath::GetSpeed({0, 0, 0}, {3, 4, 0}, 0), 0);
    EXPECT_TRUE(NearlyEqual(PhycisMath::GetDir({1, 1, 1}, {1, 4, 1}), {0, 1, 0}));
    // 5 * 5 - 4 * 1 * 2 = 17, the discriminant of a quadratic.
    EXPECT_EQ(PhycisMath::GetDelta(1, 5, 2), 17);
    EXPECT_FLOAT_EQ(PhycisMath::GetRad(2, 60), -5);
    EXPECT_FLOAT_EQ(PhycisMath::GetPom(2, 3), -7);
    EXPECT_FLOAT_EQ(PhycisMath::GetSqrtOfMath(1, 1, 16), 1);           // (4 - 1) / 3 beats (-1 - 4) / 3
    // The two candidates are (4 - 1) / -3 = -1 and (-1 - 4) / -3 = 5/3, and the larger one is
    // again the answer.
    EXPECT_FLOAT_EQ(PhycisMath::GetSqrtOfMath(-1, 1, 16), 5.f / 3.f);  // a negative a turns the pair round
    EXPECT_EQ(PhycisMath::GetHitPoint(), Vec3(0));
}

TEST(SmallTools, AJsonArrayReadsThroughTheWrapper) {
    std::vector<Price> prices;
    // The text is a bare array with no object around it, and the second entry may leave out
    // Currency without failing the read.
    ASSERT_TRUE(Serialization<Price>::FromArrayText(R"([{"Currency": "USD", "Amount": 499}, {"Amount": 2}])", prices));
    ASSERT_EQ(prices.size(), 2u);
    EXPECT_EQ(prices[0].Currency, "USD");
    EXPECT_EQ(prices[1].Amount, 2);
    Serialization<Price> wrapper(prices);
    // ToList gives the wrapper's own list and not a copy, so the reference is good only as long as
    // the wrapper lives.
    EXPECT_EQ(&wrapper.ToList(), &wrapper.target);
    EXPECT_FALSE(Serialization<Price>::FromArrayText("[{", prices));
}

TEST(SmallTools, PathsAndFiles) {
    toolbox::ContentFolder content;
    const auto user = content.Dir() / "user";
    Paths::SetUser(user);
    // This form ends in a slash and the next one does not, so callers must join file names
    // differently.
    EXPECT_EQ(Utility::GeWriteAblePath(), user.string() + "/");
    EXPECT_EQ(FileHelper::GetWriteAblePath(), user.string());
    EXPECT_EQ(UtilityHelper::GetWriteAblePath(), content.Dir().string() + "!/assets/");

    const std::string dir = content.Dir().string();
    Utility::CreateFile(dir, "notes.txt", {'a', '\r', '\n', 'b', '\n', '\n', 'c', '\n'});
    // Shorter than the first text, 7 characters against 8, so appending or a leftover tail would
    // show in the lines read back.
    Utility::CreateFile(dir, "notes.txt", {'o', 'n', 'e', '\n', 't', 'w', 'o'});  // replaces the old one
    auto lines = Utility::LoadFile(dir, "notes.txt");
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, (std::vector<std::string>{"one", "two"}));
    Utility::CreateFile(dir, "crlf.txt", {'a', '\r', '\n', '\n', 'c', '\n'});
    // The carriage return is dropped, the blank line in the middle is kept, and the final newline
    // adds no fourth line.
    EXPECT_EQ(*Utility::LoadFile(dir, "crlf.txt"), (std::vector<std::string>{"a", "", "c"}));
    EXPECT_FALSE(Utility::LoadFile(dir, "missing.txt"));

    content.Write("shots/b.PNG", "x");
    content.Write("shots/a.jpg", "x");
    content.Write("shots/c.txt", "x");
    // The leading slash in "/shots" is resolved against the working directory, so the test moves
    // there. That directory belongs to the whole process and is put back before the check.
    const auto here = std::filesystem::current_path();
    std::filesystem::current_path(content.Dir());
    const auto names = Utility::GetFilesName("/shots", ".png|.jpg");
    std::filesystem::current_path(here);
    // Extensions match whatever their case, the names come without them and in sorted order, and
    // c.txt is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"a", "b"}));
}

TEST(SmallTools, DebugMessagesShowOnTheLabelsThatAreThere) {
    test::LogWatch watch;
    watch.Expect("show2Text exception hello");
    SceneObject& label = SceneObject::Create("showMsgText");
    auto& text = label.AddComponent<Text>();
    SceneObject::Create("showMsgText2");  // no text to show it on
    DebugUtil::ShowMsg("hello");
    EXPECT_EQ(text.text, "hello");
    // The label without a Text component costs one log line and does not keep the message from the
    // other label.
    EXPECT_EQ(watch.Lines().size(), 1u);
}
