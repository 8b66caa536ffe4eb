/*
 * Checks the path from CSV text to records: splitting into cells, converting a cell to a field's
 * type, and gathering rows into nested lists. Two readers are covered, the strict CsvReader and
 * CSVSerializer, which lets bad keys and short rows pass. Hand-written cases fix the rules, and a
 * run of random edits checks that damaged input ends in records or a CsvError.
 */
#include "engine/core/random.h"
#include "framework/csv/csv_reader.h"
#include "framework/csv/serializable_dictionary.h"
#include "framework_test.h"
#include "sample_tables.h"

namespace mergehold {
namespace {

using namespace sample;
using CsvTest = FrameworkTest;

TEST_F(CsvTest, SplitsTextIntoCells) {
  // A comma at the end of a line adds no cell, and a blank line adds no row, though a quoted empty
  // cell does. Inside quotes, a doubled or backslashed quote is a quote and \n is a line break. A
  // closing quote ends its cell even without a comma, and an unclosed one runs to the end.
  const std::pair<std::string_view, CsvRows> cases[] = {
      {"a,b,\r\n\r\nc,\"d,e\",f", {{"a", "b"}, {"c", "d,e", "f"}}},
      {"a,,\n,b\n\"\"", {{"a", ""}, {"", "b"}, {""}}},
      {"\"x\"\"y\\\"\\n\r\n\",a\\n", {{"x\"y\"\n\r\n", "a\\n"}}},
      {"a\"b\"c,d", {{"ab", "c", "d"}}},
      {"a,\"b,\nc\\", {{"a", "b,\nc\\"}}},
      {"", {}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(ParseCsv(text), rows) << text;
  EXPECT_EQ(ParseCsv("a,b;c", ';'), (CsvRows{{"a,b", "c"}}));
}

// A record with a single field of the type under test.
template <class T>
struct Cell {
  static void Describe(Fields<Cell>& fields) { fields.Required("value", &Cell::value); }
  T value{};
};

/// The cell's value as JSON, or the error.
template <class T>
std::string Convert(std::string text) {
  try {
    return ToJson(CsvReader::Deserialize<Cell<T>>(CsvRows{{"id", "value"}, {"1", text}}).at(0).value);
  } catch (const CsvError& error) {
    return error.what();
  }
}

TEST_F(CsvTest, ConvertsCells) {
  // Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14. A 64-bit value with a
  // decimal point keeps only float precision, so 16777217.0 loses its last unit. Lists split at
  // both comma and tilde, and an empty element counts as 0. An empty cell is 0 or false for int
  // and bool, but an error for int64_t and lists.
  const std::tuple<std::string (*)(std::string), std::string, std::string> cases[] = {
      {Convert<int>, "12.5", "12"},
      {Convert<int>, "13.5", "14"},
      {Convert<int>, " +7 ", "7"},
      {Convert<int>, "", "0"},
      {Convert<int>, "3000000000", "\"3000000000\" is out of range"},
      {Convert<int>, "7x", "\"7x\" is not a number"},
      {Convert<int64_t>, "16777217.0", "16777216"},
      {Convert<int64_t>, "1.0e30", "\"1.0e30\" is out of range"},
      {Convert<int64_t>, "", "value is nil"},
      {Convert<float>, "nan", "\"nan\" is not a number"},
      {Convert<bool>, "tRue", "true"},
      {Convert<bool>, "", "false"},
      {Convert<bool>, "1", "\"1\" is neither true nor false"},
      {Convert<char>, "A", "65"},
      {Convert<Side>, "enemy", "\"enemy\" is no member of the enumeration"},
      {Convert<std::vector<int>>, "1,2~~3", "[1,2,0,3]"},
      {Convert<std::vector<int>>, "", "value is nil"},
      {Convert<std::vector<std::string>>, " a~", R"([" a",""])"},
  };
  for (const auto& [convert, text, result] : cases) EXPECT_EQ(convert(text), result) << text;
}

TEST_F(CsvTest, ListsTakeTheirElementsFromTheRowsBelow) {
  EXPECT_EQ(CsvReader::Deserialize<Stage>(kStagesCsv), Stages());
}

TEST_F(CsvTest, AListRunsOnIntoARecordThatBeginsWithoutAnElement) {
  // Round 2 has no count in its own row, so its list starts with the row below. That row names no
  // round, so round 1 runs on into it too, and the 6 appears in both.
  const auto rounds = CsvReader::Deserialize<Round>("round,count,time_interval\n1,5,1\n2,,1\n,6,1\n3,7,1");
  EXPECT_THAT(rounds, ElementsAre(Round{1, {{5, 1}, {6, 1}}}, Round{2, {{6, 1}}}, Round{3, {{7, 1}}}));
}

TEST_F(CsvTest, RefusesBrokenTables) {
  // Keys are compared after conversion: time_interval and time__interval both become timeInterval
  // and collide.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"", "the header row is missing"},
      {"round,Count", "Key is not valid: Count"},
      {"round,__", "Key is not valid: __"},
      {"time_interval,time__interval", "Key is duplicate: time__interval"},
      {"round,count\n1,2", "Key is not exist: timeInterval"},
      {"round\n1", "no column holds the elements of spawns"},
      {"round,count,time_interval\n1", "the row has no cell in column 2"},
  };
  for (const auto& [text, message] : cases) {
    EXPECT_EQ(FailureOf([&] { CsvReader::Deserialize<Round>(text); }), message);
  }
}

// Holds a list of its own kind, so following the element type downward would never end by itself.
struct Tree {
  static void Describe(Fields<Tree>& fields) {
    fields.Required("count", &Tree::count);
    fields.Required("branches", &Tree::branches);
  }
  int count = 0;
  std::vector<Tree> branches;
};

TEST_F(CsvTest, MangledTextGivesRecordsOrAnError) {
  EXPECT_THROW(CsvReader::Deserialize<Tree>("count\n1"), CsvError);

  constexpr std::string_view kTroublemakers = "\",\n\r\\~_.-9n\xC3";
  const auto below = [](size_t size) { return Random::Range(0, static_cast<int>(size)); };
  // A fixed seed makes a failing round repeatable.
  Random::Seed(1);
  int refused = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string text = kStagesCsv;
    for (int edits = 1 + below(4); edits > 0; --edits) {
      // Replaces up to five bytes with one troublemaker. Each edit puts a byte in, so the text is
      // never empty when below is asked for a position.
      text.replace(below(text.size()), below(6), 1, kTroublemakers[below(kTroublemakers.size())]);
    }
    try {
      // Odd rounds go to the reader and even ones to the serializer. Their results differ in type,
      // hence the casts to void.
      round % 2 ? void(CsvReader::Deserialize<Stage>(text)) : void(CSVSerializer::Deserialize<Stage>(text));
    } catch (const CsvError& error) {
      // The reported row must index a row that the parser really yields.
      ASSERT_LT(error.row, ParseCsv(text).size()) << text;
      ++refused;
    }
  }
  // Without a single refusal the edits would have tested nothing.
  EXPECT_GT(refused, 0);
}

TEST_F(CsvTest, IdsNameFieldsExactly) {
  // Blanks around an id are dropped, but time_interval is not turned into timeInterval here, so
  // that field is reported and keeps its -1.
  EXPECT_EQ(CsvReader::DeserializeIdValue<Spawn>("id,value\ncount ,4\ntime_interval,2"), (Spawn{4, -1}));
  EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("Miss timeInterval"));
  // Once trimmed, both ids are the same.
  EXPECT_THROW(CsvReader::DeserializeIdValue<Spawn>("id,value\ncount,4\ncount ,5"), CsvError);
  EXPECT_THROW(CsvReader::DeserializeIdValue<Spawn>("a,id,value\nx", 1, 2), CsvError);
}

TEST_F(CsvTest, TheSerializerForgivesBadKeysAndEmptyCells) {
  const auto one = CSVSerializer::Deserialize<Spawn>("count,time_interval,note_\n3,,x");
  EXPECT_EQ(std::get<Spawn>(one), (Spawn{3, -1}));
  // The 4 is the position of the underscore at the end of note_, which has no letter after it.
  EXPECT_THAT(log.Take(LogLevel::Info), ElementsAre("index fail: 4"));

  // One data row gives a bare record, as above, and two give the list alternative. The missing
  // second cells are forgiven.
  EXPECT_EQ(std::get<1>(CSVSerializer::Deserialize<Spawn>("count,time_interval\n1\n2")).size(), 2u);
  EXPECT_THROW(CSVSerializer::Deserialize<Spawn>("count,time_interval"), CsvError);
}

TEST_F(CsvTest, ADictionaryIsRebuiltFromItsTwoLists) {
  const Document stored = Document::Parse("d", R"({"keys": ["a", "b", "a", "c"], "values": [1, 2, 3]})");
  // The later a overwrites 1 with 3, and c has no value to go with it and is dropped.
  EXPECT_EQ(ToJson(ReadAs<StringIntDictionary>(stored.Root())), R"({"keys":["a","b"],"values":[3,2]})");
}

}  // namespace
}  // namespace mergehold
