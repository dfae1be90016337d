/*
 * Holds five name tables and draws from them: a draw first picks a table, each on offer with equal
 * chance, and then Pick takes one entry of it. A name's chance therefore depends on the length of
 * its own table, and adding names to one table leaves the share of the others unchanged. The
 * tables are built on first use and live until the program ends, so the references handed out stay
 * valid.
 */
#include "modes/DefaultNameList.h"

#include "engine/Random.h"

// The name at both ends fills 2 of the 40 entries, so it comes up twice as often as any other
// here.
const std::vector<std::string>& DefaultNameList::BoyName() {
    // One name stands twice, as it always has.
    static const std::vector<std::string> names = {
        "はると", "ゆうと", "そうた", "ゆうき", "はやと", "はるき", "りく",   "たくみ", "こうき", "ゆうま",
        "しょうた", "けんた", "だいき", "りょうた", "かいと", "そうま", "れん",   "ひなた", "とうま", "いつき",
        "ゆうせい", "こうた", "しゅん", "りゅうせい", "かずき", "たいよう", "あきら", "まさと", "ひろと", "けいた",
        "なおき", "たける", "しんじ", "じゅん", "ゆうや", "りょう", "そら",   "ゆうだい", "こうすけ", "はると",
    };
    return names;
}

const std::vector<std::string>& DefaultNameList::EN_BoyName() {
    static const std::vector<std::string> names = {
        "Jacob", "Joshua", "Daniel", "Andrew", "Ethan", "Joseph", "David", "Ryan",   "Tyler", "James",  "John",  "Noah",
        "Dylan", "Samuel", "Nathan", "Logan",  "Justin", "Jose",  "Austin", "Kevin", "Caleb", "Robert", "Thomas", "Jordan",
        "Jack",  "Hunter", "Angel",  "Isaiah", "Evan",   "Isaac", "Mason",  "Luke",  "Jason", "Jayden",
    };
    return names;
}

// Also 40 entries, so GetRandomName gives each of these names 1 chance in 80.
const std::vector<std::string>& DefaultNameList::GirlName() {
    static const std::vector<std::string> names = {
        "さくら", "ゆい", "ひな", "あおい", "りこ", "ゆな", "みお", "はるか", "めい", "ここな",
        "あかり", "ほのか", "まお", "ゆづき", "かんな", "りん", "ももか", "みゆ", "なつき", "えま",
        "さき", "ゆか", "あやか", "まい", "ちひろ", "ななみ", "みさき", "かのん", "しおり", "ゆり",
        "なな", "あんな", "るな", "ひかり", "みく", "えり", "かな", "ゆき", "あいり", "さら",
    };
    return names;
}

const std::vector<std::string>& DefaultNameList::EN_GirlName() {
    static const std::vector<std::string> names = {
        "Emily",  "Emma",  "Olivia", "Hannah", "Ashley", "Alexis", "Sarah", "Sophia", "Alyssa", "Grace",
        "Ava",    "Taylor", "Lauren", "Chloe", "Kayla",  "Anna",   "Mia",   "Hailey", "Sydney", "Julia",
        "Morgan", "Rachel", "Ella",   "Megan", "Haley",  "Maria",  "Kaylee", "Lily",  "Brooke", "Nicole",
    };
    return names;
}

// Given names fill 36 entries, family names 20 and the rest 9, so a draw from here gives a family
// name 20 times in 65.
const std::vector<std::string>& DefaultNameList::SpecialName() {
    static const std::vector<std::string> names = {
        // Given names and nicknames.
        "たろう", "じろう", "はなこ", "ゆみ", "けんじ", "ひろし", "たかし", "まゆみ", "あゆみ", "ともや",
        "タロウ", "ケンタ", "ユウキ", "サクラ", "ミキ", "リナ", "太郎", "花子", "翔太", "大輝", "陽菜", "結衣",
        "健太", "美咲", "たっくん", "ゆうちゃん", "みっちゃん", "けんちゃん", "まーくん", "あっちゃん",
        "しょうちゃん", "よっちゃん", "のんちゃん", "ぴーちゃん", "こうちゃん", "なっちゃん",
        // Family names.
        "佐藤", "鈴木", "高橋", "田中", "伊藤", "渡辺", "山本", "中村", "小林", "加藤",
        "吉田", "山田", "佐々木", "山口", "松本", "井上", "木村", "林", "斎藤", "清水",
        // Foreign names, a job and a few everyday words.
        "ジョン", "マイク", "エミリー", "トム", "せんせい", "ねこ", "いぬ", "さかな", "おにぎり",
    };
    return names;
}

const std::string& DefaultNameList::Pick(const std::vector<std::string>& table) {
    // This relies on Range leaving out its upper bound, as an index equal to the size would lie
    // past the end. The table must not be empty.
    return table[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(table.size())))];
}

std::string DefaultNameList::GetEnglishRandomAll() {
    // With 34 boys' and 30 girls' names, each boy's name has 1 chance in 68 and each girl's 1 in
    // 60.
    return Pick(engine::Random::Range(0, 2) == 0 ? EN_BoyName() : EN_GirlName());
}

std::string DefaultNameList::GetRandomName() { return Pick(engine::Random::Range(0, 2) == 1 ? GirlName() : BoyName()); }

std::string DefaultNameList::GetRandomAll() {
    // A draw of 0 falls to the default. Each table gets a third, so a girl's name has 1 chance in
    // 120 and an entry of the mixed table 1 in 195.
    switch (engine::Random::Range(0, 3)) {
        case 2: return Pick(SpecialName());
        case 1: return Pick(GirlName());
        default: return Pick(BoyName());
    }
}
