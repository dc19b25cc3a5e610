/*
 * Does the work behind the static helpers, which mostly call one another only within their own
 * group. Random picks draw from engine::Random, so the number and order of draws decide what a
 * seeded run yields; names for material copies come from a separate local generator. The number
 * and colour parsers accept a text as a whole or log a line and fall back to zero. DoPath and
 * WaitTime return as soon as their tween is set up, so what its callbacks need later is owned by
 * the callbacks themselves, through moved functions and shared pointers.
 */
#include "game/util/my_help.h"

#include "engine/core/instantiate.h"
#include "engine/core/random.h"
#include "engine/render/nav_mesh.h"
#include "engine/services/player_prefs.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace skyline {
namespace {

constexpr const char* KeptColour = "_SColor"; // the one colour SetColor(material, colour) leaves alone

std::string NewGuidText() {
    // Seeded once, on first use, and kept apart from engine::Random, so naming a material copy
    // does not shift the draws of a seeded run.
    static std::mt19937_64 generator(std::random_device{}());
    uint64_t high = generator();
    uint64_t low = generator();
    // Only the marker bits are replaced and the rest stays random: low 16 bits of 0xABCD become
    // 0x4BCD, so the third group starts with 4. In the next line the top two bits become 10, so
    // the fourth group starts with 8, 9, a or b.
    high = (high & ~0xF000ull) | 0x4000ull;               // version 4: random
    low = (low & ~(0xC000ull << 48)) | (0x8000ull << 48); // the RFC 4122 variant
    // 32 hex digits, 4 hyphens and the terminating zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

// Common first step of the copying SetColor and SetInt; each call makes a new name, so two copies
// of one material can be told apart by name.
std::shared_ptr<engine::Material> RenamedCopy(const engine::Material& material) {
    std::shared_ptr<engine::Material> copy = material.Copy();
    copy->SetName(NewGuidText());
    return copy;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    // The cast matters: tolower is undefined for a negative char other than EOF, which a non-ASCII
    // byte can be where char is signed.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Returns a view into the caller's text, valid only as long as that text; text of nothing but
// whitespace comes back empty.
std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

// ---- Materials -------------------------------------------------------------------------------------

void MyHelp::SetColor(engine::Material& material, glm::vec4 colour) {
    // Writes to the material it is given, so everything that shares this material changes with it;
    // the overload below works on a copy instead.
    const int count = material.PropertyCount();
    for (int i = 0; i < count; ++i) {
        if (material.PropertyType(i) == engine::MaterialPropertyType::Color &&
            material.PropertyName(i) != KeptColour) {
            material.SetColor(material.PropertyName(i), colour);
        }
    }
}

std::shared_ptr<engine::Material> MyHelp::SetColor(const engine::Material& material, glm::vec4 colour,
                                                   const std::string& ShaderName) {
    std::shared_ptr<engine::Material> copy = RenamedCopy(material);
    copy->SetColor(ShaderName, colour);
    return copy;
}

std::shared_ptr<engine::Material> MyHelp::SetInt(const engine::Material& material, int value,
                                                 const std::string& ShaderName) {
    std::shared_ptr<engine::Material> copy = RenamedCopy(material);
    copy->SetInt(ShaderName, value);
    return copy;
}

// ---- Objects and fields ----------------------------------------------------------------------------

engine::GameObject* MyHelp::Find(const engine::GameObject* tr, std::string_view name) {
    const engine::Transform* child = tr ? tr->GetTransform()->Find(name) : nullptr;
    return child ? child->GetGameObject() : nullptr;
}

engine::GameObject* MyHelp::SetParent(const engine::GameObject& _obj, engine::Transform* pp) {
    engine::GameObject* copy = engine::Instantiate(_obj, pp);
    // The name is set here so that it does not depend on what Instantiate calls its copies. A null
    // copy is passed on to the caller.
    if (copy) {
        copy->SetName(_obj.Name());
    }
    return copy;
}

// GetAttribute comes here once no branch could return a value; `exists` tells a field of another
// type from a name that is not declared.
void MyHelp::ReportField(const engine::Component& u, std::string_view name, bool exists) {
    const std::string owner = u.GetGameObject() ? u.GetGameObject()->Name() : std::string("a component");
    engine::LogError("UTIL: MyHelp.GetAttribute: " +
                     (exists ? "the field '" + std::string(name) + "' of " + owner + " holds another type"
                             : owner + " declares no field '" + std::string(name) + "'") +
                     "; a default value is returned");
}

// ---- Random ----------------------------------------------------------------------------------------

glm::vec3 MyHelp::GetRandomPoint() {
    const engine::NavMeshTriangulation mesh = engine::NavMesh::CalculateTriangulation();
    const int count = static_cast<int>(mesh.indices.size());
    if (count < 3) {
        engine::LogError("UTIL: MyHelp.GetRandomPoint: the navigation mesh has " + std::to_string(count) +
                         " indices, at least 3 are needed; (0, 0, 0) is returned");
        return glm::vec3(0.0f);
    }
    // The start is drawn so that s + 2 still lies inside the index list; with exactly three
    // indices the range is 0 to 0.
    const auto s = static_cast<std::size_t>(engine::Random::Range(0, count - 3));
    const glm::vec3 a = mesh.vertices[static_cast<std::size_t>(mesh.indices[s])];
    const glm::vec3 b = mesh.vertices[static_cast<std::size_t>(mesh.indices[s + 1])];
    const glm::vec3 c = mesh.vertices[static_cast<std::size_t>(mesh.indices[s + 2])];
    // First a point on the edge from a to b, then a point on the line from there to c. With both
    // fractions held to 0 .. 1 the result cannot leave the triangle a, b, c.
    const glm::vec3 p = a + (b - a) * std::clamp(engine::Random::Range(0.0f, 1.0f), 0.0f, 1.0f);
    return p + (c - p) * std::clamp(engine::Random::Range(0.0f, 1.0f), 0.0f, 1.0f);
}

glm::vec3 MyHelp::RandomVec3(const engine::Bounds& bounds) {
    // Drawn in the order x, y, z; another order would give other points for the same seed.
    const float x = engine::Random::Range(bounds.min.x, bounds.max.x);
    const float y = engine::Random::Range(bounds.min.y, bounds.max.y);
    const float z = engine::Random::Range(bounds.min.z, bounds.max.z);
    return {x, y, z};
}

int MyHelp::rand(const std::vector<int>& rate, int total) {
    // With rates {30, 70} and total 100, a runs from 1 to 100: 1 to 29 give index 0, 30 to 99 give
    // index 1, and 100 is below no sum and falls through to the final return of 0. That last case
    // makes up the 30 chances of index 0, so the strict comparison and the fallback belong
    // together. When the rates add up to less than total, the remainder also goes to index 0.
    const int a = engine::Random::Range(1, total + 1);
    int sum = 0;
    for (std::size_t i = 0; i < rate.size(); ++i) {
        sum += rate[i];
        if (a < sum) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

std::map<int, int> MyHelp::GetRandom(int RmNum, int AllNum) {
    // 0 is not handed out, hence one less than AllNum. An AllNum of 0 or below leaves nothing
    // available, so the loop does not run and no draw is made from an empty range.
    const int available = std::max(AllNum - 1, 0);
    if (RmNum > available) {
        engine::LogError("UTIL: MyHelp.GetRandom: " + std::to_string(RmNum) +
                         " distinct numbers asked for below " + std::to_string(AllNum) + ", only " +
                         std::to_string(available) + " exist; all are returned");
        // Without this cap the loop below could not end: GetRandom(5, 4) has only 1, 2 and 3 to
        // find.
        RmNum = available;
    }
    std::map<int, int> chosen;
    while (static_cast<int>(chosen.size()) < RmNum) {
        // A 0 or a number already chosen leaves the map's size as it was, so the loop draws again.
        // The nearer RmNum is to the available count, the more draws are wasted. Rejected draws
        // still advance the shared generator, so changing these bounds changes what a seed picks.
        const int n = engine::Random::Range(0, AllNum);
        if (n != 0) {
            chosen.emplace(n, n);
        }
    }
    return chosen;
}

// ---- Numbers ---------------------------------------------------------------------------------------

int MyHelp::ToInt(std::string_view data) {
    if (data.empty()) {
        return 0;
    }
    std::string_view digits = Trimmed(data);
    // from_chars takes a minus but no plus, so a plus is removed first. In "+-5" it is kept, which
    // makes the parse fail instead of giving -5.
    if (digits.size() > 1 && digits.front() == '+' && digits[1] != '-') {
        digits.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check rejects trailing text such as "12a", and the error code rejects values outside
    // the int range, such as "3000000000". Text of only whitespace ends up here too, with the
    // error line that "" does not get.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        engine::LogError("UTIL: MyHelp.ToInt: '" + std::string(data) +
                         "' is not a 32-bit integer; 0 is returned");
        return 0;
    }
    return value;
}

float MyHelp::ParseFloat(const std::string& text) {
    char* end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    // Empty text needs its own test, since its end pointer equals the end of the string. For the
    // rest, strtof must have consumed everything: "1.5x" stops early and counts as no number.
    if (text.empty() || end != text.c_str() + text.size()) {
        engine::LogError("UTIL: MyHelp.ParseFloat: '" + text + "' is not a number; 0 is used");
        return 0.0f;
    }
    return value;
}

int MyHelp::Loop(int index, int min, int max) {
    if (max <= min) {
        engine::LogError("UTIL: MyHelp.Loop: the range " + std::to_string(min) + " .. " +
                         std::to_string(max) + " is empty; " + std::to_string(min) + " is returned");
        return min;
    }
    // The same result as stepping by whole spans, in one step however far out the index lies.
    const long long span = static_cast<long long>(max) - min;
    // The difference is taken in 64 bits, so extreme indices cannot overflow. % keeps the sign of
    // the left side, hence the correction below: for 0 .. 5, index -1 gives -1, then 4; for 2 ..
    // 5, index 7 gives 5 % 3 = 2, so 4.
    long long offset = (static_cast<long long>(index) - min) % span;
    if (offset < 0) {
        offset += span;
    }
    return static_cast<int>(min + offset);
}

bool MyHelp::Once(bool& ii, bool on, const std::function<void()>& action) {
    if (!on) {
        ii = false;
        return false;
    }
    if (ii) {
        return true;
    }
    // Set before the action runs, so a nested call with the same flag does not run it again. The
    // flag is read afresh for the return value, because the action may have cleared it.
    ii = true;
    if (action) {
        action();
    }
    return ii;
}

// ---- Colours ---------------------------------------------------------------------------------------

glm::vec4 MyHelp::ToColor(std::string_view colorstr) {
    const std::size_t length = colorstr.size();
    const bool shortForm = length == 3 || length == 4;
    if (!shortForm && length != 6 && length != 8) {
        engine::LogWarning("UTIL: MyHelp.ToColor: '#" + std::string(colorstr) +
                           "' is no HTML colour; (0, 0, 0, 0) is used");
        return glm::vec4(0.0f);
    }
    // Starting from ones makes the colour opaque when the text has no alpha digits.
    glm::vec4 colour(1.0f);
    const std::size_t width = shortForm ? 1 : 2;
    for (std::size_t channel = 0; channel * width < length; ++channel) {
        int value = 0;
        for (std::size_t k = 0; k < width; ++k) {
            const int digit = HexDigit(colorstr[channel * width + k]);
            if (digit < 0) {
                engine::LogWarning("UTIL: MyHelp.ToColor: '#" + std::string(colorstr) +
                                   "' is no HTML colour; (0, 0, 0, 0) is used");
                return glm::vec4(0.0f);
            }
            value = value * 16 + digit;
        }
        // A single digit stands for itself doubled: F is 15 * 17 = 255 and 8 is 136, the same as
        // 88. So "F80" gives (1, 0.533, 0, 1), just as "FF8800" does.
        colour[static_cast<int>(channel)] = static_cast<float>(shortForm ? value * 17 : value) / 255.0f;
    }
    return colour;
}

// ---- Preference strings ----------------------------------------------------------------------------

void MyHelp::Save(const std::string& key, const std::string& value) {
    engine::PlayerPrefs::SetString(key, key + "|" + value);
}

std::pair<std::string, bool> MyHelp::Init(const std::string& key, const std::string& value) {
    bool created = false;
    // An empty stored string counts as absent. What Save writes is not empty, as it holds at least
    // the "|", so a key saved with an empty value is still found.
    if (engine::PlayerPrefs::GetString(key).empty()) {
        Save(key, value);
        created = true;
    }
    // Read back from the store, so the caller gets the prefixed form: Init("k", "5") on a new key
    // returns "k|5" and true.
    return {engine::PlayerPrefs::GetString(key), created};
}

// ---- Positions between world, screen and UI --------------------------------------------------------

void MyHelp::GetWorldToUIPos(engine::Graphic& MG, const engine::GameObject& Obj, const engine::Camera& Cam,
                             const engine::RectTransform& CanvasRectT) {
    const glm::vec2 screen(Cam.WorldToScreenPoint(Obj.GetTransform()->Position()));
    if (engine::RectTransform* rect = MG.GetRectTransform()) {
        // Moves the origin from the canvas corner to its centre: on a 1920 x 1080 canvas, screen
        // point (960, 540) becomes (0, 0).
        rect->SetAnchoredPosition(screen - CanvasRectT.SizeDelta() * 0.5f);
    }
}

void MyHelp::GetWorldToUIPos(engine::Graphic& MG, glm::vec3 worldPos, const engine::Camera& Cam,
                             const engine::RectTransform& CanvasRectT) {
    (void)CanvasRectT;
    if (engine::RectTransform* rect = MG.GetRectTransform()) {
        rect->SetAnchoredPosition(glm::vec2(Cam.WorldToScreenPoint(worldPos)));
    }
}

glm::vec3 MyHelp::UpdateUIToWorldPos(const engine::GameObject* Obj, const engine::Graphic& MG,
                                     const engine::Camera& Cam, const engine::RectTransform& CanvasRectT) {
    (void)Obj;
    const glm::vec2 screen(Cam.WorldToScreenPoint(MG.GetTransform()->Position()));
    // Casts a ray through the graphic's screen point and cuts it with the canvas plane.
    const engine::Ray ray = Cam.ScreenPointToRay(screen);
    const engine::Transform& plane = *CanvasRectT.GetTransform();
    const glm::vec3 normal = plane.Forward();
    const float facing = glm::dot(normal, ray.direction);
    // A ray almost parallel to the plane would divide by a number near zero below.
    if (std::abs(facing) < 1e-6f) {
        return glm::vec3(0.0f);
    }
    // For a plane at z = 10 with normal (0, 0, 1) and a ray from the origin, direction (0, 0, 1)
    // gives 10 / 1 = 10, a hit; direction (0, 0, -1) gives -10, a plane behind the ray. Flipping
    // the normal changes both signs, so the canvas may face either way.
    const float distance = glm::dot(plane.Position() - ray.origin, normal) / facing;
    return distance >= 0.0f ? ray.GetPoint(distance) : glm::vec3(0.0f);
}

// ---- Physics ---------------------------------------------------------------------------------------

void MyHelp::AddForceAtPosition(engine::Rigidbody& rigidbody, glm::vec3 StartPos, glm::vec3 TargetPos,
                                float Power) {
    AddForceAtPosition(rigidbody, StartPos, TargetPos, engine::ForceMode::Force, Power);
}

void MyHelp::AddForceAtPosition(engine::Rigidbody& rigidbody, glm::vec3 StartPos, glm::vec3 TargetPos,
                                engine::ForceMode mode, float Power) {
    // The direction is not normalised, so the push grows with the distance: from (0, 0, 0) to (0,
    // 0, 2) with Power 5 it is (0, 0, 10).
    rigidbody.AddForceAtPosition((TargetPos - StartPos) * Power, StartPos, mode);
}

// ---- Curves and tweens -----------------------------------------------------------------------------

glm::vec3 MyHelp::GetBezierPoint(float t, glm::vec3 start, glm::vec3 center, glm::vec3 end) {
    const float u = 1.0f - t;
    // The weights of start, center and end add up to 1: at t = 0.5 they are 0.25, 0.5 and 0.25. t
    // is not clamped, so values outside 0 .. 1 run past the ends of the curve.
    return ((start * (u * u)) + ((t + t) * u) * center) + (t * t) * end;
}

engine::Tween MyHelp::DoPath(engine::Transform& tr, glm::vec3 startPoint, glm::vec3 endPoint,
                             glm::vec3 offect, float times, std::function<void()> Finsh,
                             std::function<void(glm::vec3)> WaypointChange) {
    // The curve passes its control point at a distance: halfway along it lies at the midpoint plus
    // half of offect, so an offect of (0, 4, 0) lifts the path by 2.
    const glm::vec3 center = (startPoint + endPoint) * 0.5f + offect;
    // Shared, because the waypoint callback reads the list after this function has returned.
    auto points = std::make_shared<std::vector<glm::vec3>>();
    for (int i = 0; i < PathPoints; ++i) {
        // t runs from 1/30 to 30/30: startPoint itself is not in the list, and the last point is
        // endPoint.
        points->push_back(
            GetBezierPoint(static_cast<float>(i + 1) / PathPoints, startPoint, center, endPoint));
    }
    engine::Tween tween =
        engine::TweenPath(tr, *points, times, {engine::PathType::Linear, engine::PathMode::Full3D, 10});
    tween.OnComplete([Finsh = std::move(Finsh)] {
        // Calling an empty std::function throws, so the optional callbacks are tested before use.
        if (Finsh) {
            Finsh();
        }
    });
    tween.OnWaypointChange([points, WaypointChange = std::move(WaypointChange)](int index) {
        // Only indices within the list name a point of it.
        if (WaypointChange && index >= 0 && index < static_cast<int>(points->size())) {
            WaypointChange((*points)[static_cast<std::size_t>(index)]);
        }
    });
    return tween;
}

engine::Tween MyHelp::DoPath(engine::Transform& tr, glm::vec3 startPoint, const engine::Bounds& bs,
                             glm::vec3 offect, float times, std::function<void()> Finsh,
                             std::function<void(glm::vec3)> WaypointChange) {
    // The end point is drawn once, here, so the path stays fixed while the tween runs.
    return DoPath(tr, startPoint, RandomVec3(bs), offect, times, std::move(Finsh), std::move(WaypointChange));
}

engine::Tween MyHelp::WaitTime(float times, std::function<void(float)> onVirtualUpdate) {
    return WaitTime(0.0f, 1.0f, times, std::move(onVirtualUpdate));
}

engine::Tween MyHelp::WaitTime(float from, float to, float times,
                               std::function<void(float)> onVirtualUpdate) {
    // The getter, the setter and the update callback share this one float and keep it alive; a
    // local variable would be gone when the tween runs.
    auto aa = std::make_shared<float>(from);
    return engine::TweenFloat([aa] { return *aa; }, [aa](float v) { *aa = v; }, to, times)
        .OnUpdate([aa, onVirtualUpdate = std::move(onVirtualUpdate)] {
            if (onVirtualUpdate) {
                onVirtualUpdate(*aa);
            }
        });
}

} // namespace skyline
