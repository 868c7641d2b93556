/*
 * Makes up a pilot's name by drawing a nationality and then one given and one family name from
 * that nationality's lists. The lists are constant arrays, tied together in pairs by a table of
 * views, so a draw never mixes two nationalities. The result depends only on the state of `Rndm`,
 * which means that the same seed gives the same pilot as long as the lists, their order and the
 * order of the draws stay as they are.
 */
#include "rules/career/NameGenerator.h"

#include <fmt/format.h>

#include <span>
#include <string_view>

#include "rules/common/Rndm.h"

namespace {

// A seed picks names by position, so a list that changes its length renames everyone in the galaxy.
// clang-format off
constexpr std::string_view namesJap[] = {
    "Ren", "Haruto", "Sōta", "Yūki", "Riku", "Takumi", "Daiki", "Kenji", "Hiroshi", "Akira", "Yui", "Hina", "Sakura",
    "Aoi", "Mei", "Rin", "Naomi", "Emi"};
// A given and a family list may differ in length, because each is drawn from separately. Here 18
// given and 19 family names make 342 pairs.
constexpr std::string_view names2Jap[] = {
    "Sato", "Tanaka", "Suzuki", "Takahashi", "Watanabe", "Itō", "Yamamoto", "Nakamura", "Kobayashi", "Katō", "Yoshida",
    "Yamada", "Sasaki", "Matsumoto", "Inoue", "Kimura", "Hayashi", "Shimizu", "Mori"};
constexpr std::string_view namesEng[] = {
    "Nick", "Kate", "Oliver", "George", "Harry", "James", "Thomas", "William", "Edward", "Samuel", "Owen", "Miles",
    "Luke", "Peter", "Emily", "Grace", "Alice", "Lucy", "Hannah", "Megan", "Rose", "Claire", "Holly", "Ellen"};
constexpr std::string_view names2Eng[] = {
    "Smith", "Johnson", "Brown", "Taylor", "Wilson", "Davies", "Wright", "Turner", "Hughes", "Green", "Hall", "Wood",
    "Clarke", "Harris", "Cooper", "Ward", "Morris", "Baker", "Fletcher"};
constexpr std::string_view namesRU[] = {
    "Anton", "Vladimir", "Alexei", "Boris", "Dmitri", "Fyodor", "Grigori", "Igor", "Ivan", "Kirill", "Maxim", "Mikhail",
    "Nikolai", "Oleg", "Pavel", "Roman", "Sergei", "Vadim", "Anna", "Darya", "Irina", "Ksenia", "Marina", "Nadia",
    "Olga", "Sasha", "Vera"};
// "Ivanov" fills two of the 21 positions. Dropping the repeat would shorten the list and so shift
// the picks. Family names are used as written, whichever given name they follow.
constexpr std::string_view names2RU[] = {
    "Ivanov", "Popov", "Smirnov", "Kuznetsov", "Sokolov", "Lebedev", "Kozlov", "Novikov", "Morozov", "Petrov", "Volkov",
    "Solovyov", "Vasiliev", "Zaitsev", "Pavlov", "Semyonov", "Golubev", "Orlov", "Belov", "Ivanov", "Titov"};
// "Wei" and "Ming" appear twice, so the 22 positions hold 20 different names. The repeats count
// towards the length like any other entry.
constexpr std::string_view namesCHI[] = {
    "Bey", "Guang", "Wei", "Jun", "Hao", "Lei", "Ming", "Tao", "Feng", "Bo", "Jian", "Long", "Mei", "Lan", "Xiu",
    "Ying", "Hua", "Jing", "Ning", "Yan", "Wei", "Ming"};
// With 14 entries this is the shortest of the lists, so its family names recur more often among
// their pilots.
constexpr std::string_view names2CHI[] = {
    "Li", "Chen", "Wang", "Zhang", "Liu", "Yang", "Huang", "Zhao", "Wu", "Zhou", "Xu", "Sun", "Ma", "Lin"};
// A `string_view` measures bytes, not letters: in UTF-8 "Jürgen" has six letters but seven bytes.
// Code that pads or cuts these names must allow for that.
constexpr std::string_view namesGerm[] = {
    "Karl", "Stefan", "Jürgen", "Lukas", "Felix", "Otto", "Matthias", "Jörg", "Uwe", "Greta", "Heike", "Lena", "Ursula",
    "Katrin", "Frieda"};
constexpr std::string_view names2Germ[] = {
    "Schmidt", "Fischer", "Müller", "Schneider", "Weber", "Meyer", "Wagner", "Becker", "Schulz", "Hoffmann", "Schäfer",
    "Koch", "Bauer", "Richter", "Klein", "Wolf", "Schröder", "Neumann", "Krüger"};
constexpr std::string_view namesFrench[] = {
    "Antoine", "Charles", "Louis", "Hugo", "Étienne", "Julien", "Mathis", "Rémi", "Olivier", "Pascal", "Thierry",
    "Yves", "Camille", "Chloé", "Élise", "Juliette", "Manon", "Margot", "Noémie", "Sylvie", "Inès"};
constexpr std::string_view names2French[] = {
    "Garnier", "Moulin", "Martin", "Bernard", "Dubois", "Durand", "Leroy", "Moreau", "Laurent", "Lefèvre", "Roux",
    "Fournier", "Girard", "Bonnet", "Dupont", "Lambert", "Fontaine", "Rousseau", "Mercier"};
constexpr std::string_view namesIran[] = {
    "Zahra", "Reza", "Amir", "Arash", "Babak", "Dariush", "Farhad", "Kaveh", "Mehdi", "Navid", "Omid", "Leila",
    "Maryam", "Mina", "Nasrin", "Parisa", "Roya", "Shirin"};
constexpr std::string_view names2Iran[] = {
    "Karimi", "Moradi", "Ahmadi", "Hosseini", "Rezaei", "Jafari", "Rahimi", "Sadeghi", "Kazemi", "Ebrahimi", "Ghasemi",
    "Heidari", "Salehi", "Rostami", "Shirazi", "Tehrani", "Azizi", "Bagheri", "Nouri"};
constexpr std::string_view namesItalian[] = {
    "Giuseppe", "Lucia", "Marco", "Luca", "Matteo", "Paolo", "Enzo", "Niccolò", "Dario", "Giulia", "Chiara",
    "Francesca", "Elena", "Silvia", "Bianca", "Rosa"};
constexpr std::string_view names2Italian[] = {
    "Rossi", "Russo", "Ferrari", "Esposito", "Bianchi", "Romano", "Colombo", "Ricci", "Marino", "Greco", "Bruno",
    "Gallo", "Conti", "Costa", "Giordano", "Mancini", "Rizzo", "Lombardi", "Moretti"};
constexpr std::string_view namesBraz[] = {
    "Joao", "Fernanda", "Pedro", "Lucas", "Gabriel", "Rafael", "Thiago", "Bruno", "Caio", "Felipe", "Gustavo", "André",
    "Vinícius", "Renato", "Davi", "Ana", "Beatriz", "Camila", "Júlia", "Larissa", "Letícia", "Mariana", "Renata",
    "Luana", "Isabela", "Vitória"};
// Some entries contain a space, as in "Cmdr Ana da Silva", so a finished name cannot be split
// reliably into its parts at the spaces.
constexpr std::string_view names2Braz[] = {
    "Pereira", "da Silva", "dos Santos", "de Souza", "da Costa", "de Lima", "Oliveira", "Ferreira", "Alves",
    "Rodrigues", "Gomes", "Ribeiro", "Carvalho", "Almeida", "Araújo", "Barbosa", "Rocha", "Cardoso", "Teixeira"};
constexpr std::string_view namesKore[] = {
    "Min-Jun", "Seo-Yeon", "Ji-Ho", "Do-Yun", "Hyun-Woo", "Joon-Ho", "Sung-Min", "Tae-Yang", "Dong-Hyun", "Woo-Jin",
    "Ji-Woo", "Ha-Eun", "Soo-Jin", "Min-Seo", "Eun-Ji", "Yu-Na", "Hye-Jin", "Da-Eun"};
// "O" and "U" are complete family names, so a single letter at the end of a pilot's name is valid.
constexpr std::string_view names2Kore[] = {
    "Kim", "Pak", "Lee", "Choi", "Jung", "Kang", "Cho", "Yoon", "Jang", "Lim", "Han", "O", "Seo", "Shin", "Kwon",
    "Hwang", "Song", "U", "Hong"};
// clang-format on

using Names = std::span<const std::string_view>;

// Holds two views and owns nothing. This is fine for the arrays above, which live as long as the
// program, and it lets lists of different lengths share one row type.
struct Nationality {
    Names given;
    Names family;
};

// The position in this table is drawn too, so reordering the ten rows or adding one renames pilots
// just as a changed list does. Each row takes one position, however many names it offers. Given
// names must come first in a pair: both members have the same type, so the compiler would not
// notice a swap.
constexpr Nationality kNationalities[] = {
    {namesJap, names2Jap},   {namesEng, names2Eng},       {namesRU, names2RU},     {namesCHI, names2CHI},
    {namesGerm, names2Germ}, {namesFrench, names2French}, {namesIran, names2Iran}, {namesItalian, names2Italian},
    {namesBraz, names2Braz}, {namesKore, names2Kore},
};

}  // namespace

// The three draws are separate statements on purpose of order: C++ leaves the evaluation order of
// function arguments open, so picking both names inside the `format` call could swap them between
// compilers. The nationality has to come first, as it decides which lists the other two draws use.
std::string NameGenerator::GetName() {
    const Nationality& nationality = Rndm::pick(kNationalities);
    const std::string_view given = Rndm::pick(nationality.given);
    const std::string_view family = Rndm::pick(nationality.family);
    // The views are copied into a new string here, so the caller owns the name.
    return fmt::format("Cmdr {} {}", given, family);
}
