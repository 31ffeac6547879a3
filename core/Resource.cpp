/*
 * Holds one amount as a double and turns doubles into short texts for display. Arithmetic and
 * loading both pass through NanToZero, so neither can leave a not-a-number in the stored value.
 * The cap works only on reading through GetVal, while Save writes the uncapped value. FormatNumber
 * hands over to one of three notations, which share FormatTwoDecimals or StripZeros for their
 * digits; FormatTimeSpan works separately, on whole seconds.
 */
#include "core/Resource.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace velmora {

// Indexed by how often NormalNotation divided by 1000: index 0 adds nothing, index 2 adds "M".
const char* const Resource::numberAbbreviations[NUMBER_ABBREVIATION_COUNT] = {
    "",   "K",   "M",   "B",   "T",   "Qa",  "Qu",  "Sx", "Sp", "Oc", "No", "De",  "Ud",  "Dd",
    "Tr", "Qad", "Qud", "Sxd", "Spd", "Od",  "Nov", "Vg", "Ce", "Un", "Du", "Trc", "Dc",  "Und"};

namespace {

double NanToZero(double v) { return std::isnan(v) ? 0.0 : v; }

// The text an unformattable number gets.
std::string SpecialText(double v) {
    if (std::isnan(v)) return "NaN";
    return v > 0 ? "Infinity" : "-Infinity";
}

// Zeros go only after the '.', and the '.' goes too once nothing follows it: "1.50" becomes "1.5"
// and "2.00" becomes "2", while "100" has no '.' and stays whole.
std::string StripZeros(std::string text) {
    const size_t dot = text.find('.');
    if (dot == std::string::npos) return text;
    size_t end = text.size();
    while (end > dot + 1 && text[end - 1] == '0') --end;
    if (end == dot + 1) --end;
    text.resize(end);
    return text;
}

// Two digits with a leading zero; negative components keep their sign in front.
std::string TwoDigits(int64_t v) {
    char buf[32];
    if (v < 0) {
        std::snprintf(buf, sizeof buf, "-%02lld", static_cast<long long>(-v));
    } else {
        std::snprintf(buf, sizeof buf, "%02lld", static_cast<long long>(v));
    }
    return buf;
}

}  // namespace

void Resource::increase(double amount) { resourceValue = NanToZero(resourceValue + amount); }
void Resource::decrease(double amount) { resourceValue = NanToZero(resourceValue - amount); }
// Only the upper end is capped; a debt comes back as stored.
double Resource::GetVal() const { return resourceValue > MAX_RESOURCE_VALUE ? MAX_RESOURCE_VALUE : resourceValue; }
double Resource::Sum(double a, double b) { return NanToZero(a + b); }

void Resource::Save(engine::BinaryWriter& writer) const { writer.WriteDouble(resourceValue); }

void Resource::Load(engine::BinaryReader& reader, int32_t /*version*/) {
    // A not-a-number would poison every later sum and comparison; treat it as an empty purse.
    resourceValue = NanToZero(reader.ReadDouble());
}

std::string Resource::FormatTwoDecimals(double value) {
    if (!std::isfinite(value)) return SpecialText(value);
    // The largest double has 309 digits before the point, so sign, point, decimals and terminator
    // still fit.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.2f", value);
    std::string text = StripZeros(buf);
    // A tiny negative such as -0.001 prints as "-0.00" and is stripped to "-0".
    if (text == "-0") text = "0";
    return text;
}

std::string Resource::FormatNumber(double number, int16_t notation) {
    switch (notation) {
        case NOTATION_SCIENTIFIC: return ScientificNotation(number);
        case NOTATION_ENGINEERING: return EngineeringNotation(number);
        default: return NormalNotation(number);
    }
}

std::string Resource::NormalNotation(double number) {
    // Infinity has to leave here, because dividing it by 1000 gives infinity again and the loop
    // would not end. A not-a-number fails the loop test and gets its text from FormatTwoDecimals.
    if (std::isinf(number)) return SpecialText(number);
    int divisions = 0;
    while (number >= 1000.0) {
        number /= 1000.0;
        ++divisions;
    }
    // 1234567 is divided twice to 1.234567 and becomes "1.23M"; from 28 divisions on, past the
    // table's end, the suffix is "TN".
    const char* suffix = divisions >= NUMBER_ABBREVIATION_COUNT ? "TN" : numberAbbreviations[divisions];
    return FormatTwoDecimals(number) + suffix;
}

std::string Resource::ScientificNotation(double number) {
    if (std::isinf(number)) return SpecialText(number);
    // Written as a negation so that a not-a-number takes this exit as well; negative numbers also
    // leave here.
    if (!(number > 999.999999999)) return FormatTwoDecimals(number);
    // printf rounds the mantissa and carries into the exponent (9.999e3 becomes 1.00e+04).
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.2e", number);
    std::string text = buf;
    const size_t e = text.find('e');
    const std::string mantissa = StripZeros(text.substr(0, e));
    // atoi drops the plus sign and the leading zero of "+04", so 12345 ends as "1.23e4".
    const int exponent = std::atoi(text.c_str() + e + 1);
    return mantissa + "e" + std::to_string(exponent);
}

std::string Resource::EngineeringNotation(double number) {
    if (std::isinf(number)) return SpecialText(number);
    if (!(number >= 1000.0)) return FormatTwoDecimals(number);
    int exponent = 0;
    while (number >= 1000.0) {
        number /= 1000.0;
        exponent += 3;
    }
    // The exponent moves in steps of three: 12500 becomes "12.5e3".
    return FormatTwoDecimals(number) + "e" + std::to_string(exponent);
}

std::string Resource::FormatTimeSpan(std::chrono::duration<double> span, int16_t startFormatFrom) {
    const double total = span.count();
    // Whole seconds toward zero, as a clock shows them; absurd spans are held to what fits.
    const double clamped = std::isnan(total) ? 0.0 : std::fmax(std::fmin(total, 9.2e18), -9.2e18);
    const int64_t secondsTotal = static_cast<int64_t>(clamped);
    const int64_t days = secondsTotal / 86400;
    // Division and remainder both truncate toward zero, so every nonzero component carries the
    // sign of the span. 90061 seconds split into 1 day, 1 hour, 1 minute and 1 second, giving
    // "1.01:01:01".
    const int64_t hours = (secondsTotal / 3600) % 24;
    const int64_t minutes = (secondsTotal / 60) % 60;
    const int64_t seconds = secondsTotal % 60;
    // startFormatFrom sets only the least form shown; a nonzero larger component still brings in
    // the longer one.
    if (startFormatFrom == TIME_SPAN_FULL || days != 0) {
        return std::to_string(days) + "." + TwoDigits(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    if (startFormatFrom == TIME_SPAN_HOURS || hours != 0) {
        return std::to_string(hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    }
    if (minutes != 0) return std::to_string(minutes) + ":" + TwoDigits(seconds);
    return std::to_string(seconds);
}

}  // namespace velmora
