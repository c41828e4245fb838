// linecodes --spectrum as a user runs it: the numbers it prints agree with the theory of the
// codes, are the same for the same seed, and the screen is saved; it goes with no view that
// makes the screen something else.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/png_image.h"
#include "support/run.h"

namespace {

const char *const header = "fT NRZI FM MFM M2FM PE TB DUO BIP";

// The printed table: the header, then 129 rows of fT and the eight densities.
std::vector<std::vector<double>> table_of(const std::string &out) {
    std::istringstream lines(out);
    std::string line;
    EXPECT_TRUE(std::getline(lines, line));
    EXPECT_EQ(line, header);
    std::vector<std::vector<double>> rows;
    for (int m = 0; std::getline(lines, line); ++m) {
        char ft[16];
        std::snprintf(ft, sizeof ft, "%.4f", m / 64.0);
        EXPECT_EQ(line.substr(0, 7), std::string(ft) + " ") << line;
        std::istringstream fields(line);
        std::vector<double> row;
        std::string field;
        while (fields >> field) {
            EXPECT_EQ(field.size() - field.find('.'), 5u) << field; // four decimals
            row.push_back(std::stod(field));
        }
        EXPECT_EQ(row.size(), 9u) << line;
        rows.push_back(row);
    }
    EXPECT_EQ(rows.size(), 129u);
    return rows;
}

// The theory for independent, equiprobable bits, as a textbook gives it.
double sinc(double x) {
    return x == 0 ? 1 : std::sin(std::numbers::pi * x) / (std::numbers::pi * x);
}
double theory(int column, double f) {
    const double pi = std::numbers::pi;
    switch (column) {
    case 1:
        return std::pow(sinc(f), 2); // NRZI
    case 2:
    case 5:
        return std::pow(sinc(f / 2) * std::sin(pi * f / 2), 2); // FM, PE
    case 6:
    case 8:
        return std::pow(sinc(f) * std::sin(pi * f), 2); // TB, BIP
    case 7:
        return std::pow(sinc(f) * std::cos(pi * f), 2); // DUO
    case 3: {                                           // MFM, Miller
        const double th = pi * (f == 0 ? 1e-4 : f);     // at 0, the curve's limit
        double num = 23 - 2 * std::cos(th) - 22 * std::cos(2 * th) - 12 * std::cos(3 * th) +
                     5 * std::cos(4 * th) + 12 * std::cos(5 * th) + 2 * std::cos(6 * th) -
                     8 * std::cos(7 * th) + 2 * std::cos(8 * th);
        return num / (2 * th * th * (17 + 8 * std::cos(8 * th)));
    }
    }
    return NAN;
}

RunResult spectrum_run(const std::string &seed, std::vector<std::string> more = {}) {
    std::vector<std::string> args{"--spectrum", "--print", "--display=none", "--seed=" + seed};
    args.insert(args.end(), more.begin(), more.end());
    return run_linecodes(args, "");
}

// On average within 3% of the curve's peak, and nowhere past 15% of it, for each code with a
// curve, for a few seeds.
TEST(SpectrumPrint, AgreesWithTheTheory) {
    for (const char *seed : {"0", "7", "4242", "65535"}) {
        RunResult r = spectrum_run(seed);
        ASSERT_EQ(r.status, 0) << r.err;
        auto rows = table_of(r.out);
        ASSERT_EQ(rows.size(), 129u);
        for (int column : {1, 2, 3, 5, 6, 7, 8}) {
            double peak = 0, sum = 0, worst = 0;
            for (const auto &row : rows) peak = std::max(peak, theory(column, row[0]));
            for (const auto &row : rows) {
                double off = std::abs(row[column] - theory(column, row[0]));
                sum += off;
                worst = std::max(worst, off);
            }
            EXPECT_LT(sum / rows.size(), 0.03 * peak) << "seed " << seed << " column " << column;
            EXPECT_LT(worst, 0.15 * peak) << "seed " << seed << " column " << column;
        }
    }
}

// The conventions leave each code's theory as it is: for independent, equiprobable bits NRZ-S,
// PE inverted, dicode (the default TB up to its sign) and precoded duobinary (its precoded bits
// as independent) have the default's density. Their estimates are their own, and agree.
TEST(SpectrumPrint, ByTheConventionsAgreesWithTheSameTheory) {
    RunResult plain = spectrum_run("7");
    RunResult r = spectrum_run("7", {"--convention=nrzi-space,pe-ieee,tb-dicode,duo-precoded"});
    ASSERT_EQ(r.status, 0) << r.err;
    auto rows = table_of(r.out), plain_rows = table_of(plain.out);
    ASSERT_EQ(rows.size(), 129u);
    ASSERT_EQ(plain_rows.size(), 129u);
    for (int column : {1, 5, 6, 7}) {
        double peak = 0, sum = 0;
        bool own = false;
        for (size_t k = 0; k < rows.size(); k++) {
            peak = std::max(peak, theory(column, rows[k][0]));
            sum += std::abs(rows[k][column] - theory(column, rows[k][0]));
            own = own || rows[k][column] != plain_rows[k][column];
        }
        EXPECT_LT(sum / rows.size(), 0.03 * peak) << "column " << column;
        // PE inverted and dicode, the default's signal turned over, have the very same estimate.
        EXPECT_EQ(own, column == 1 || column == 7) << "column " << column;
    }
}

std::vector<double> m2fm_of(const std::string &out) {
    std::vector<double> column;
    for (const auto &row : table_of(out)) column.push_back(row.at(4));
    return column;
}

TEST(SpectrumPrint, IsTheSameForTheSameSeedOnly) {
    RunResult a = spectrum_run("7"), b = spectrum_run("7"), c = spectrum_run("8");
    ASSERT_EQ(a.status, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    std::vector<double> m2fm = m2fm_of(a.out);
    EXPECT_EQ(m2fm, m2fm_of(b.out));
    EXPECT_NE(m2fm, m2fm_of(c.out));
    // M2FM's estimate is a density: never below 0, and something at every low frequency.
    for (int m = 0; m < 32; ++m) EXPECT_GT(m2fm[m], 0.01) << m;
}

// The table to its last digit, as the program printed it for these seeds when its estimate
// took every bin of the full transform (made with
//   linecodes --spectrum --print --display=none --seed=N > tests/data/densities_seed_N.txt):
// the estimate made faster prints the same numbers.
TEST(SpectrumPrint, IsTheRecordedTableToTheLastDigit) {
    for (const char *seed : {"7", "65535"}) {
        SCOPED_TRACE(seed);
        RunResult r = spectrum_run(seed);
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out,
                  read_file(std::string(TEST_DATA_DIR) + "/densities_seed_" + seed + ".txt"));
    }
}

// The screen saved: the same pixels for the same seed, others for another, the files naming
// what they show in the run's language; the numbers with it too.
TEST(SpectrumScreen, IsSavedAsItIsDrawn) {
    std::string dir = temp_dir();
    RunResult a = spectrum_run("7", {"--save=" + dir + "/a.png", "--save=" + dir + "/a.svg"});
    RunResult b = spectrum_run("7", {"--save=" + dir + "/b.png"});
    RunResult c = spectrum_run("9", {"--save=" + dir + "/c.png", "--lang=en"});
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(c.status, 0) << c.err;
    EXPECT_EQ(read_file(dir + "/a.png"), read_file(dir + "/b.png"));
    Image ia, ic;
    ASSERT_TRUE(read_png(dir + "/a.png", ia));
    ASSERT_TRUE(read_png(dir + "/c.png", ic));
    EXPECT_NE(ia.colour, ic.colour);
    // The eight estimates in white, the seven curves of theory in yellow, the grid and texts.
    int white = 0, yellow = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) white += ia.at(x, y) == 15, yellow += ia.at(x, y) == 14;
    EXPECT_GT(yellow, 7 * 200);
    EXPECT_GT(white, 8 * 256);
    auto texts = png_texts(read_file(dir + "/a.png"));
    EXPECT_EQ(texts["Title"], "Densitatea spectrala de putere a codurilor");
    EXPECT_NE(texts["Description"].find("262144 biti oarecare, samanta 7"), std::string::npos);
    EXPECT_EQ(png_texts(read_file(dir + "/c.png"))["Title"], "Power spectral density of the codes");
    std::string svg = read_file(dir + "/a.svg");
    EXPECT_NE(svg.find("<title>Densitatea spectrala de putere a codurilor</title>"),
              std::string::npos);
    EXPECT_EQ(a.out.rfind(header, 0), 0u);
}

// The light theme: the same drawing, black on white, the theory in dark yellow.
TEST(SpectrumScreen, TakesTheTheme) {
    std::string dir = temp_dir();
    RunResult r = spectrum_run("7", {"--theme=light", "--save=" + dir + "/l.png"});
    RunResult d = spectrum_run("7", {"--save=" + dir + "/d.png"});
    ASSERT_EQ(r.status, 0) << r.err;
    RgbImage light, dark;
    ASSERT_TRUE(read_png(dir + "/l.png", light));
    ASSERT_TRUE(read_png(dir + "/d.png", dark));
    EXPECT_EQ(light.at(0, 0), 0xFFFFFFu);
    int theory = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 640; ++x) {
            bool lit = dark.at(x, y) != 0;
            ASSERT_EQ(lit, light.at(x, y) != 0xFFFFFFu) << x << "," << y;
            theory += light.at(x, y) == 0xAA5500u;
        }
    EXPECT_GT(theory, 7 * 200);
}

TEST(Spectrum, GoesWithNoOtherView) {
    const struct {
        std::vector<std::string> args;
        const char *said;
    } cases[] = {
        {{"--spectrum", "--bits=101"}, "optiunile --spectrum si --bits"},
        {{"--explore", "--spectrum"}, "optiunile --spectrum si --explore"},
        {{"--spectrum", "--step"}, "optiunile --spectrum si --step"},
        {{"--quiz=2", "--spectrum"}, "optiunile --spectrum si --quiz"},
        {{"--spectrum", "--worksheet"}, "optiunile --spectrum si --worksheet"},
    };
    for (const auto &c : cases) {
        RunResult r = run_linecodes(c.args, "");
        EXPECT_EQ(r.status, 2) << c.said;
        EXPECT_TRUE(r.out.empty()) << c.said;
        EXPECT_NE(r.err.find(c.said), std::string::npos) << r.err;
    }
}

} // namespace
