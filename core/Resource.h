#pragma once
// One currency value, kept as a double so large sums and debts survive, plus the number and
// time-span texts used for big counters.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/BinaryReader.h"
#include "engine/io/BinaryWriter.h"

namespace velmora {

class Resource {
public:
    // Every read of a value is capped here so counters and int conversions stay in range.
    static constexpr double MAX_RESOURCE_VALUE = 2000000000.0;

    static constexpr int NUMBER_ABBREVIATION_COUNT = 28;
    static const char* const numberAbbreviations[NUMBER_ABBREVIATION_COUNT];

    static constexpr std::string_view NUMERICAL_NORMAL_FORMAT = "{0:0.##}{1}";
    static constexpr std::string_view E_SCIENTIFIC_FULL_FORMAT = "{0:0.##e0}";
    static constexpr std::string_view E_SCIENTIFIC_SHORT_FORMAT = "{0:0.##}";
    static constexpr std::string_view E_ENGINEERING_FULL_FORMAT = "{0:0.##}e{1}";
    static constexpr std::string_view E_ENGINEERING_SHORT_FORMAT = "{0:0.##}";
    static constexpr std::string_view TIME_SPAN_DAYS_FORMAT = "{0}.{1:00}:{2:00}:{3:00}";
    static constexpr std::string_view TIME_SPAN_HOURS_FORMAT = "{0:#0}:{1:00}:{2:00}";
    static constexpr std::string_view TIME_SPAN_MINUTES_FORMAT = "{0:#0}:{1:00}";
    static constexpr std::string_view TIME_SPAN_SECONDS_FORMAT = "{0:#0}";

    static constexpr int16_t TIME_SPAN_DEFAULT = 0;
    static constexpr int16_t TIME_SPAN_HOURS = 1;
    static constexpr int16_t TIME_SPAN_FULL = 2;

    static constexpr int16_t NOTATION_NORMAL = 0;
    static constexpr int16_t NOTATION_SCIENTIFIC = 1;
    static constexpr int16_t NOTATION_ENGINEERING = 2;

    double resourceValue = 0.0;

    // A result that is not a number becomes 0; no limit is applied to what is stored.
    void increase(double amount);
    void decrease(double amount);
    // The value capped at MAX_RESOURCE_VALUE.
    double GetVal() const;
    // a + b, not-a-number becoming 0.
    static double Sum(double a, double b);
    void reset() { resourceValue = 0.0; }

    void Save(engine::BinaryWriter& writer) const;
    // Reads the double (every version has it). A stored not-a-number reads as 0.
    void Load(engine::BinaryReader& reader, int32_t version);

    // notation: 0 normal (1.23M), 1 scientific (1.23e6), 2 engineering; anything else is normal.
    static std::string FormatNumber(double number, int16_t notation);
    static std::string NormalNotation(double number);
    static std::string ScientificNotation(double number);
    static std::string EngineeringNotation(double number);
    // "d.hh:mm:ss", "h:mm:ss", "m:ss" or "s", the longest form chosen by startFormatFrom or by
    // the first component that is not 0. Fractions of a second are dropped.
    static std::string FormatTimeSpan(std::chrono::duration<double> span, int16_t startFormatFrom);

    // "0.##": at most two decimals, trailing zeros dropped, '.' as the separator.
    static std::string FormatTwoDecimals(double value);
};

}  // namespace velmora
