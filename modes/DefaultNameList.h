#pragma once
// Fixed tables of given names and random draws from them. The battle names its enemies from
// the English tables; the Japanese and mixed tables are offered by the same class.
#include <string>
#include <vector>

class DefaultNameList {
public:
    // A boy's or a girl's English name, each table with equal chance.
    static std::string GetEnglishRandomAll();
    // A Japanese boy's or girl's name.
    static std::string GetRandomName();
    // A Japanese boy's, girl's or mixed-table name.
    static std::string GetRandomAll();

    static const std::vector<std::string>& BoyName();
    static const std::vector<std::string>& EN_BoyName();
    static const std::vector<std::string>& GirlName();
    static const std::vector<std::string>& EN_GirlName();
    static const std::vector<std::string>& SpecialName();

private:
    static const std::string& Pick(const std::vector<std::string>& table);
};
