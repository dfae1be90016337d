#pragma once
// Arrays kept in the preference store as one string: the values as text joined by a separator
// ("|" for numbers, booleans and vectors). An empty array is never stored, so writing one
// never clears an older list. Damaged entries are skipped with a log line.
#include <string>
#include <vector>

#include "engine/Math.h"

class PrefsCustom {
public:
    static bool SetIntArray(const std::string& key, const std::vector<int>& intArray);
    static std::vector<int> GetIntArray(const std::string& key);
    static std::vector<int> GetIntArray(const std::string& key, int defaultValue, int defaultSize);

    static bool SetFloatArray(const std::string& key, const std::vector<float>& floatArray);
    static std::vector<float> GetFloatArray(const std::string& key);
    static std::vector<float> GetFloatArray(const std::string& key, float defaultValue, int defaultSize);

    static bool SetBoolArray(const std::string& key, const std::vector<bool>& boolArray);
    static std::vector<bool> GetBoolArray(const std::string& key);
    static std::vector<bool> GetBoolArray(const std::string& key, bool defaultValue, int defaultSize);

    static bool SetVector3(const std::string& key, engine::Vector3 vector);
    // The zero vector unless three values are stored.
    static engine::Vector3 GetVector3(const std::string& key);

    // Strings are stored unescaped: one that contains the separator comes back as two.
    static bool SetStringArray(const std::string& key, char separator, const std::vector<std::string>& stringArray);
    static bool SetStringArray(const std::string& key, const std::vector<std::string>& stringArray);
    static std::vector<std::string> GetStringArray(const std::string& key, char separator);
    static std::vector<std::string> GetStringArray(const std::string& key);
    static std::vector<std::string> GetStringArray(const std::string& key, char separator, const std::string& defaultValue,
                                                   int defaultSize);
    static std::vector<std::string> GetStringArray(const std::string& key, const std::string& defaultValue, int defaultSize);

    static constexpr char NUMBER_SEPARATOR = '|';
    static constexpr char STRING_SEPARATOR = '\n';
};
