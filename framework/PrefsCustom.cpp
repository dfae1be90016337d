/*
 * Stores lists in the preference store as one text per key, with the entries joined by a
 * separator. Setters format each entry and pass through WriteArray; getters check that the key
 * exists, split the text and, except for strings, parse each part. The formatter and parser of a
 * type must stay in step, or saved lists stop loading. Nothing here flushes the store, so that is
 * left to the caller.
 */
#include "framework/PrefsCustom.h"

#include <charconv>
#include <optional>
#include <system_error>

#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

using engine::PlayerPrefs;

namespace {

// Keeps empty parts: an empty text gives one empty part, not none, and a trailing separator adds
// one at the end.
std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

template <class T>
std::optional<T> ParseNumber(const std::string& part) {
    T value{};
    const char* end = part.data() + part.size();
    auto [ptr, ec] = std::from_chars(part.data(), end, value);
    // The whole part must be a number. Without the ptr test "12x" would read as 12; a value too
    // large for T fails through ec.
    if (ec != std::errc() || ptr != end || part.empty()) return std::nullopt;
    return value;
}

std::optional<bool> ParseBool(const std::string& part) {
    if (part == "True") return true;
    if (part == "False") return false;
    return std::nullopt;
}

// Reads every part that parses; a stored list is only ever text this class wrote, so anything
// else means the store was damaged.
template <class T, class Parse>
std::vector<T> ReadArray(const std::string& key, Parse parse) {
    // Damaged entries are dropped, not replaced, so later ones move up: the parts 1, x, 3 give {1,
    // 3}. Code that relies on positions or on a fixed length must check the size.
    std::vector<T> values;
    int damaged = 0;
    for (const std::string& part : Split(PlayerPrefs::GetString(key), PrefsCustom::NUMBER_SEPARATOR)) {
        if (auto v = parse(part))
            values.push_back(*v);
        else
            ++damaged;
    }
    if (damaged > 0)
        engine::Log::Warning("Stored list \"" + key + "\" has " + std::to_string(damaged) +
                             " damaged entries; reading the " + std::to_string(values.size()) + " valid ones.");
    return values;
}

template <class T, class Format>
bool WriteArray(const std::string& key, const std::vector<T>& values, char separator, Format format) {
    // An empty list can't be told from a list with one empty entry once written. It is therefore
    // refused, and whatever the key held before stays in place.
    if (values.empty()) return false;
    std::string text;
    for (size_t i = 0; i < values.size(); ++i) {
        if (i > 0) text += separator;
        text += format(values[i]);
    }
    PlayerPrefs::SetString(key, text);
    return true;
}

std::string FloatText(float v) {
    char buf[32];
    auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);  // shortest text that reads back exactly
    // to_chars writes no terminating zero, so the string is built from the range up to ptr.
    return ec == std::errc() ? std::string(buf, ptr) : std::string("0");
}

template <class T>
std::vector<T> Filled(T value, int size) {
    // A negative size would become a huge unsigned number in the cast, so it counts as 0.
    return std::vector<T>(size > 0 ? static_cast<size_t>(size) : 0, value);
}

}  // namespace

bool PrefsCustom::SetIntArray(const std::string& key, const std::vector<int>& intArray) {
    return WriteArray(key, intArray, NUMBER_SEPARATOR, [](int v) { return std::to_string(v); });
}

std::vector<int> PrefsCustom::GetIntArray(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return {};
    return ReadArray<int>(key, ParseNumber<int>);
}

std::vector<int> PrefsCustom::GetIntArray(const std::string& key, int defaultValue, int defaultSize) {
    // The defaults apply only when the key is absent. A stored list that is shorter than
    // defaultSize, or damaged, is returned as it is and not filled up.
    return PlayerPrefs::HasKey(key) ? GetIntArray(key) : Filled(defaultValue, defaultSize);
}

bool PrefsCustom::SetFloatArray(const std::string& key, const std::vector<float>& floatArray) {
    return WriteArray(key, floatArray, NUMBER_SEPARATOR, FloatText);
}

std::vector<float> PrefsCustom::GetFloatArray(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return {};
    return ReadArray<float>(key, ParseNumber<float>);
}

std::vector<float> PrefsCustom::GetFloatArray(const std::string& key, float defaultValue, int defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetFloatArray(key) : Filled(defaultValue, defaultSize);
}

bool PrefsCustom::SetBoolArray(const std::string& key, const std::vector<bool>& boolArray) {
    // ParseBool accepts exactly these two spellings, including the capital letter.
    return WriteArray(key, boolArray, NUMBER_SEPARATOR, [](bool v) { return std::string(v ? "True" : "False"); });
}

std::vector<bool> PrefsCustom::GetBoolArray(const std::string& key) {
    if (!PlayerPrefs::HasKey(key)) return {};
    return ReadArray<bool>(key, ParseBool);
}

std::vector<bool> PrefsCustom::GetBoolArray(const std::string& key, bool defaultValue, int defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetBoolArray(key) : Filled(defaultValue, defaultSize);
}

bool PrefsCustom::SetVector3(const std::string& key, engine::Vector3 vector) {
    return SetFloatArray(key, {vector.x, vector.y, vector.z});
}

engine::Vector3 PrefsCustom::GetVector3(const std::string& key) {
    std::vector<float> a = GetFloatArray(key);
    // One damaged component leaves two values, and it is then unknown which axis is lost, so the
    // whole vector becomes zero.
    if (a.size() < 3) return engine::Vector3::zero();
    return {a[0], a[1], a[2]};
}

// Entries are written without escaping, so they must not contain the separator: with ';' the
// single entry "a;b" comes back as "a" and "b".
bool PrefsCustom::SetStringArray(const std::string& key, char separator, const std::vector<std::string>& stringArray) {
    return WriteArray(key, stringArray, separator, [](const std::string& s) { return s; });
}

bool PrefsCustom::SetStringArray(const std::string& key, const std::vector<std::string>& stringArray) {
    return SetStringArray(key, STRING_SEPARATOR, stringArray);
}

// Pass the separator the list was written with; another one gives no error, just different parts.
// Empty entries are kept.
std::vector<std::string> PrefsCustom::GetStringArray(const std::string& key, char separator) {
    if (!PlayerPrefs::HasKey(key)) return {};
    return Split(PlayerPrefs::GetString(key), separator);
}

std::vector<std::string> PrefsCustom::GetStringArray(const std::string& key) { return GetStringArray(key, STRING_SEPARATOR); }

std::vector<std::string> PrefsCustom::GetStringArray(const std::string& key, char separator, const std::string& defaultValue,
                                                     int defaultSize) {
    return PlayerPrefs::HasKey(key) ? GetStringArray(key, separator) : Filled(defaultValue, defaultSize);
}

std::vector<std::string> PrefsCustom::GetStringArray(const std::string& key, const std::string& defaultValue, int defaultSize) {
    return GetStringArray(key, STRING_SEPARATOR, defaultValue, defaultSize);
}
