/*
 * Tests the compiler of formula definitions. A definition is a string of '@'-separated fields:
 * result name, variables, parameters, constant names '/' values, then the expression. Compiling it
 * yields a name table, a slot map into CmpValues and byte code. Most tests compile through
 * CompileListed and read the Italian listing with LogLines or ErrorLines. They then compare the
 * code, slot map, values and last slot. Later tests cover the slot and name limits, that a failed
 * compile keeps the previous formula, restoring the model formula, the callers' definition
 * builders and the copy into CmpWork.
 */
#include "formula/compile_definition.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "formula/expression_tokens.h"
#include "formula/formula_def.h"
#include "formula_helpers.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Names are numbered from 1 in table order (x = 1, a = 2, the literal 2 = 3), so the literal's
// value lands in CmpValues[3]. The slot map lists operands in use order: a, x, literal. The code
// first takes SIN of slot 1 (17, one argument, slot 1), then multiplies slots 0 and 1 (2,0,1),
// then adds slot 2 (4,0,2).
TEST(CompileDefinition, WorkedExampleGivesTableSlotMapValuesAndCode)
{
    CmpFormula cmp;
    ASSERT_EQ(CompileListed(cmp, "y@x@a@ @a*SIN(x)+2"), 0);
    EXPECT_EQ(cmp.CmpSlotMap, (Bytes{2, 1, 3}));
    ASSERT_EQ(cmp.CmpValues.size(), 4u);
    EXPECT_EQ(cmp.CmpValues[3], 2.0);
    EXPECT_EQ(cmp.CmpLastSlot, 2);
    EXPECT_EQ(cmp.CmpCode, (Bytes{17, 1, 1, 2, 0, 1, 4, 0, 2, 108, 1, 0}));

    // The name table: x, a and the literal's pseudo-name, right-aligned in 4.
    std::string nameTable = "   x   a";
    // The same steps are run by hand to show the token form. Names become @@ plus a zero-based
    // two-digit index, functions become ## plus their number, and the whole expression is wrapped
    // in parentheses.
    std::string expression = RewriteExpression("a*SIN(x)+2");
    ReplaceFunctionNames(expression);
    int flag = 0;
    std::string log;
    const auto tokens = TokenizeExpression(expression, nameTable, flag, log);
    EXPECT_EQ(flag, 0);
    // The literal is appended to the table as the pseudo-name @@02, so literals count against the
    // same name limit as real names.
    EXPECT_EQ(nameTable, "   x   a@@02");
    EXPECT_EQ(tokens.Tokens, "(@@00*##07(@@01)+@@02)");
}

TEST(CompileDefinition, SuccessfulListingNamesEveryCheck)
{
    CmpFormula cmp;
    // The listing checks variables, parameters and constants in that order, then the expression,
    // with one O.K. line per valid name.
    ASSERT_EQ(CompileListed(cmp, "y@x@a,b@ @a*x+b"), 0);
    EXPECT_THAT(LogLines(cmp), ElementsAre("*** Controllo Sintattico delle Variabili...", "# Variabili: 1",
                                           "* x             O.K.", "*** Controllo Sintattico dei Parametri...",
                                           "# Parametri: 2", "* a             O.K.", "* b             O.K.",
                                           "*** Controllo Sintattico delle Costanti...", "# Costanti:  0",
                                           "*** Controllo della Funzione"));
}

TEST(CompileDefinition, ListingOfErrorsInEveryList)
{
    CmpFormula cmp;
    // Variables hold an empty name, one starting with a digit and one of five letters, which is
    // kept as abcd. Parameter x and constant x clash with variable x. The expression leaves a
    // parenthesis open and uses the undeclared z. The flag is -1, yet the listing goes on through
    // every list.
    ASSERT_EQ(CompileListed(cmp, "y@x,,1q,abcde@b$,x@k,x/1,2@(x+z"), -1);
    EXPECT_THAT(LogLines(cmp),
                ElementsAre("*** Controllo Sintattico delle Variabili...", "# Variabili: 4",
                            "* ERR. abcdeNome piu` Lungo di 4 Caratteri, Troncato a abcd",
                            "* x             O.K.",
                            "* ERR.           Variabile  1 NON definita",
                            "* ERR. 1q        il Nome NON Inizia con una Lettera",
                            "* abcd          O.K.",
                            "*** Controllo Sintattico dei Parametri...", "# Parametri: 2",
                            "* ERR. b$        $    Carattere NON Valido",
                            "* x             O.K.",
                            "* ERR. Nome    x della Variabile  0 Eguale Nome del Parametro  5",
                            "*** Controllo Sintattico delle Costanti...", "# Costanti:  2",
                            "* k             O.K.", "* x             O.K.",
                            "* Nome    x della Costante  1 Eguale Nome di Var. o Par. 1",
                            "*** Controllo della Funzione",
                            "* ERR.:  1Parentesi Aperte e  0 Chiuse",
                            "* ERR. Variabile z NON definita"));
}

TEST(CompileDefinition, ListingNeedsBothTheRequestAndTheSwitch)
{
    CmpFormula cmp;
    // X is undeclared, since names are case sensitive, so both calls fail. Only the log shows
    // whether a listing was written. Neither the switch off with a listing request (flag -1) nor
    // the switch on with a silent request (flag 0) adds to it.
    cmp.CmpLog = "before\r\n";
    int flag = -1;
    CompileDefinition(cmp, "y@x@ @ @X", flag);  // switch off
    EXPECT_EQ(flag, -1);
    cmp.FlgList = true;
    flag = 0;  // silent request
    CompileDefinition(cmp, "y@x@ @ @X", flag);
    EXPECT_EQ(flag, -1);
    EXPECT_EQ(cmp.CmpLog, "before\r\n");
}

// errors holds only the lines ErrorLines picks out of the listing, in listing order.
struct EdgeCase {
    const char* definition;
    bool valid;
    std::vector<std::string> errors;  // error lines of the listing
};

// Function names match in any case (sin), but variable names do not (X). Spaces vanish, so "x y"
// is read as xy. A name used without parentheses may equal a function name (SIN). "x^-2" is
// refused while "x^(-2)" compiles. xyzzy gives two errors: one for its length, one for the
// truncated name.
const EdgeCase kEdgeCases[] = {
    {"y@x@ @ @x^2", true, {}},
    {"y@x@ @ @x*x", true, {}},
    {"y@x@ @ @x", true, {}},
    {"y@x@ @ @X", false, {"* ERR. Variabile X NON definita"}},
    {"y@x@ @ @sin(x)", true, {}},
    {"y@x@ @ @a-b+c", false,
     {"* ERR. Variabile a NON definita", "* ERR. Variabile b NON definita", "* ERR. Variabile c NON definita"}},
    {"y@x@ @ @x^-2", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @x^(-2)", true, {}},
    {"y@SIN@ @ @SIN*2", true, {}},
    {"y@x,y@ @ @SQR(x,y)", false, {"* ERR.  2 Argomenti nella Funzione   SQR Invece di  1"}},
    {"y@x,y@ @ @SUM(x,y,1,2)+SUM(x)", true, {}},
    {"y@x@ @ @SQR(x,x)+D_X2(x)", false,
     {"* ERR.  2 Argomenti nella Funzione   SQR Invece di  1",
      "* ERR.  1 Argomento nella Funzione  D_X2 Invece di  2"}},
    {"y@x@ @ @", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @()", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @x+", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @x y", false, {"* ERR. Variabile xy NON definita"}},
    {"y@x,,y@ @ @x", false, {"* ERR.           Variabile  1 NON definita"}},
    {"y@x@x@ @x", false, {"* ERR. Nome    x della Variabile  0 Eguale Nome del Parametro  1"}},
    {"y@x@ @ @1e-3*x+2.5E+4", true, {}},
    {"y@x@abcde@ @x", false, {"* ERR. abcdeNome piu` Lungo di 4 Caratteri, Troncato a abcd"}},
    {"y@x@ @ @x+xyzzy", false,
     {"* ERR. xyzzy Espressione Variabile Errata", "* ERR. Variabile xyzz NON definita"}},
    {"y@x@ @ @SIN(x", false, {"* ERR.:  1Parentesi Aperte e  0 Chiuse"}},
    {"y@x@ @k/3@k*x", true, {}},
    {"y@x@ @ @+x*(-x)", true, {}},
    {"y@x@a@ @ASIN(x)*LNGAM(x)+C_P(x,a)+P(a)", true, {}},
    // Parentheses equal in number but in the wrong order.
    {"y@x@ @ @x))+((x", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @x)+(x", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @x)*(x+1", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @SIN(x))+((x)", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    // Internal code characters typed in the expression.
    {"y@x@ @ @x#y", false, {"* ERR. Scrittura dell'Espressione Errata", "* ERR. Variabile x#y NON definita"}},
    {"y@x@ @ @x+@@00", false, {"* ERR. Scrittura dell'Espressione Errata", "* ERR. Variabile @@00 NON definita"}},
    // A literal that goes on with letters or runs into a parenthesis.
    {"y@x@a@ @a+2x", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @2SIN(x)", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @2(x)", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @1.2.3*x", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    // Commas outside a function call.
    {"y@x@ @ @x,x", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @(x,x)*2", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    {"y@x@ @ @SUM(x,(x,x))", false, {"* ERR. Scrittura dell'Espressione Errata"}},
    // Named constants need one value each.
    {"y@x@ @k,m/3@k*x", false, {"* ERR. Costanti: 2 Nomi e 1 Valori"}},
    {"y@x@ @ /3@x", false, {"* ERR. Costanti: 0 Nomi e 1 Valori"}},
};

TEST(CompileDefinition, EdgeCases)
{
    for (const auto& edge : kEdgeCases) {
        CmpFormula cmp;
        // CompileListed gives 0 for a valid definition and -1 otherwise; a failing case must also
        // list exactly its expected error lines.
        const int flag = CompileListed(cmp, edge.definition);
        EXPECT_EQ(flag, edge.valid ? 0 : -1) << edge.definition;
        EXPECT_THAT(ErrorLines(cmp), ElementsAreArray(edge.errors)) << edge.definition;
    }
}

// Every expected code ends with 108,1,0. A binary operator takes code, left slot, right slot, with
// 1 for ^, 2 for *, 4 for + and 5 for -. A function takes code, argument count and one slot per
// argument, so SUM(x,x,x) gives 23,3,0,1,2. A repeated name gets a new slot each time, so x*x maps
// both slots to name 1.
TEST(CompileDefinition, CodeOfTheEdgeCases)
{
    struct Case {
        const char* definition;
        Bytes slotMap;
        Bytes code;
    };
    const Case cases[] = {
        {"y@x@ @ @x^2", {1, 2}, {1, 0, 1, 108, 1, 0}},
        {"y@x@ @ @x*x", {1, 1}, {2, 0, 1, 108, 1, 0}},
        {"y@x@ @ @x", {1}, {108, 1, 0}},
        {"y@a,b,c@ @ @a-b+c", {1, 2, 3}, {5, 0, 1, 4, 0, 2, 108, 1, 0}},
        {"y@x@ @ @SIN(x)", {1}, {17, 1, 0, 108, 1, 0}},
        {"y@x@ @ @sin(x)", {1}, {17, 1, 0, 108, 1, 0}},
        {"y@x@ @ @SUM(x,x,x)", {1, 1, 1}, {23, 3, 0, 1, 2, 108, 1, 0}},
        {"y@x@ @ @x^(-2)", {1, 2, 3}, {5, 1, 2, 1, 0, 1, 108, 1, 0}},
        {"y@x@a@ @ASIN(x)+GAM(a)", {1, 2}, {14, 1, 0, 22, 1, 1, 4, 0, 1, 108, 1, 0}},
    };
    for (const auto& c : cases) {
        CmpFormula cmp;
        ASSERT_EQ(CompileListed(cmp, c.definition), 0) << c.definition;
        EXPECT_EQ(cmp.CmpSlotMap, c.slotMap) << c.definition;
        EXPECT_EQ(cmp.CmpCode, c.code) << c.definition;
        // In each case the last slot index is one less than the slot map's length.
        EXPECT_EQ(cmp.CmpLastSlot, static_cast<int>(c.slotMap.size()) - 1) << c.definition;
    }
}

// The empty variables field leaves only literals to evaluate. 2^3^2 = 64 shows (2^3)^2, and -2^2 =
// -4 shows the sign applied after the power. NAN marks a case that must be refused.
TEST(CompileDefinition, OperatorPassesGivePowerLeftToRightAndUnaryMinusLast)
{
    const struct {
        const char* expression;
        double value;
    } cases[] = {
        {"2^3^2", 64}, {"-2^2", -4}, {"2+3*4", 14}, {"8/2/2", 2}, {"8-2-2", 4}, {"(2+3)*4", 20},
        {"2*-3+10", NAN},  // "*-" is not a unary sign: rejected
    };
    for (const auto& c : cases) {
        CmpFormula cmp;
        const int flag = CompileListed(cmp, std::string("y@@ @ @") + c.expression);
        if (std::isnan(c.value)) {
            EXPECT_EQ(flag, -1) << c.expression;
            continue;
        }
        ASSERT_EQ(flag, 0) << c.expression;
        EXPECT_EQ(RunOperators(cmp, cmp.CmpValues), c.value) << c.expression;
    }
}

TEST(CompileDefinition, LiteralsAndConstantsKeepTheirValues)
{
    CmpFormula cmp;
    // CmpValues holds x at 1, then constants k and m at 2 and 3 in declared order, then the
    // literals at 4 to 6 in expression order. The slot map follows use order: k, x, m, then the
    // literals.
    ASSERT_EQ(CompileListed(cmp, "y@x@ @k,m/-1.5,2e2@k*x+m+1e-3+2.5E+4+0.00000000000000000000123e5"), 0);
    ASSERT_EQ(cmp.CmpValues.size(), 7u);
    EXPECT_EQ(cmp.CmpValues[2], -1.5);
    EXPECT_EQ(cmp.CmpValues[3], 200.0);
    EXPECT_EQ(cmp.CmpValues[4], 1e-3);
    EXPECT_EQ(cmp.CmpValues[5], 2.5e4);
    // Longer than 20 characters: the exponent is kept.
    EXPECT_DOUBLE_EQ(cmp.CmpValues[6], 1.23e-16);
    EXPECT_EQ(cmp.CmpSlotMap, (Bytes{2, 1, 3, 4, 5, 6}));

    // Too small for a double it is 0, too large it is refused.
    ASSERT_EQ(CompileListed(cmp, "y@x@ @ @x+1e-400"), 0);
    EXPECT_EQ(cmp.CmpValues[2], 0.0);
    EXPECT_EQ(CompileListed(cmp, "y@x@ @ @x+1e400"), -1);
    EXPECT_THAT(ErrorLines(cmp), ElementsAre("* ERR. Scrittura dell'Espressione Errata"));
}

// Builds an expression of count operands by alternating +x and *2, e.g. 4 gives x+x*2+x. Each
// operand takes its own slot, repeated or not.
std::string Operands(int count)
{
    std::string expression = "x";
    for (int i = 1; i < count; ++i) expression += i % 2 ? "+x" : "*2";
    return expression;
}

// kMaxSlots operands fill every slot; one more is reported only as a badly written expression, not
// as a separate limit.
TEST(CompileDefinition, HundredOperandsCompileAndTheHundredAndFirstFails)
{
    CmpFormula cmp;
    ASSERT_EQ(CompileListed(cmp, "y@x@ @ @" + Operands(kMaxSlots)), 0);
    EXPECT_EQ(cmp.CmpLastSlot, kMaxSlots - 1);
    EXPECT_EQ(cmp.CmpSlotMap.size(), static_cast<std::size_t>(kMaxSlots));
    ASSERT_EQ(CompileListed(cmp, "y@x@ @ @" + Operands(kMaxSlots + 1)), -1);
    EXPECT_THAT(ErrorLines(cmp), ElementsAre("* ERR. Scrittura dell'Espressione Errata"));
}

// Gives a comma list of count parameter names, e.g. 3 gives "p0,p1,p2".
std::string Parameters(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? ",p" : "p") + std::to_string(i);
    return list;
}

// x plus 254 parameters make 255 names, and p253 is the 255th, hence slot map {1,255}. The literal
// 1 would be a 256th pseudo-name, so the same list fails with its own message. 300 parameters fail
// whatever the expression.
TEST(CompileDefinition, NameTableHoldsAtMost255Entries)
{
    CmpFormula cmp;
    ASSERT_EQ(CompileListed(cmp, "y@x@" + Parameters(254) + "@ @x+p253"), 0);
    EXPECT_EQ(cmp.CmpSlotMap, (Bytes{1, 255}));
    ASSERT_EQ(CompileListed(cmp, "y@x@" + Parameters(254) + "@ @x+1"), -1);
    EXPECT_THAT(ErrorLines(cmp), ElementsAre("* ERR. Piu` di 255 Nomi e Costanti nella Funzione"));
    ASSERT_EQ(CompileListed(cmp, "y@x@" + Parameters(300) + "@ @x+p299"), -1);
}

TEST(CompileDefinition, FailedCompileLeavesThePreviousFormula)
{
    CmpFormula cmp;
    ASSERT_EQ(CompileListed(cmp, "y@x@a@ @a*SIN(x)+2"), 0);
    // The copy keeps the good formula so each field can be compared after the failed compile.
    const CmpFormula before = cmp;
    ASSERT_EQ(CompileListed(cmp, "y@x@ @ @SQR(x,x)"), -1);
    EXPECT_EQ(cmp.CmpCode, before.CmpCode);
    EXPECT_EQ(cmp.CmpSlotMap, before.CmpSlotMap);
    EXPECT_EQ(cmp.CmpValues, before.CmpValues);
    EXPECT_EQ(cmp.CmpLastSlot, before.CmpLastSlot);
}

// a*EXP(b*x) uses slots a, b and x, so CmpWork gets 3 entries and CmpGNPar counts the two
// parameters. After an unrelated compile, a restore must bring back the same code and slot map and
// leave the log empty. With false, it returns 0 and leaves the code as it is.
TEST(RestoreModelFormula, RecompilesTheUserFunctionAndSizesTheWorkArray)
{
    CmpFormula cmp;
    EXPECT_EQ(RestoreModelFormula(cmp, true, "    a    b", "a,b", "a*EXP(b*x)"), 0);
    const CmpFormula model = cmp;
    EXPECT_EQ(cmp.CmpGNPar, 2);
    EXPECT_EQ(cmp.CmpWork.size(), 3u);

    int flag = 0;
    CompileDefinition(cmp, "y@x,y,dx,dy@ @ @x+y+dx+dy+1", flag);
    ASSERT_EQ(flag, 0);
    EXPECT_EQ(RestoreModelFormula(cmp, true, "    a    b", "a,b", "a*EXP(b*x)"), 0);
    EXPECT_EQ(cmp.CmpCode, model.CmpCode);
    EXPECT_EQ(cmp.CmpSlotMap, model.CmpSlotMap);
    EXPECT_EQ(cmp.CmpValues.size(), model.CmpValues.size());
    EXPECT_EQ(cmp.CmpWork.size(), 3u);
    EXPECT_TRUE(cmp.CmpLog.empty());

    const CmpFormula other = cmp;
    EXPECT_EQ(RestoreModelFormula(cmp, false, "", "", ""), 0);
    EXPECT_EQ(cmp.CmpCode, other.CmpCode);
}

// Slot counts traced: a*x+b uses a, x and b (3); LOG(y)+dx*dy-x uses y, dx, dy and x (4); x^2 uses
// x and the literal 2 (2).
TEST(FormulaDef, TheCallersDefinitionsCompile)
{
    const struct {
        std::string definition;
        int slots;
    } cases[] = {
        {UserFunctionDefinition("a,b", "a*x+b"), 3},
        {DataFormulaDefinition("LOG(y)+dx*dy-x"), 4},
        {GraphFunctionDefinition("x^2"), 2},
    };
    for (const auto& c : cases) {
        CmpFormula cmp;
        ASSERT_EQ(CompileListed(cmp, c.definition), 0) << c.definition;
        EXPECT_EQ(cmp.CmpLastSlot + 1, c.slots) << c.definition;
    }
}

// With nothing compiled there is no slot map, so sizing and refilling leave CmpWork empty.
TEST(RefillWork, NothingToCopyBeforeTheFirstCompile)
{
    CmpFormula cmp;
    SizeWork(cmp);
    RefillWork(cmp);
    EXPECT_TRUE(cmp.CmpWork.empty());
}

// Work slot i gets CmpValues[CmpSlotMap[i]]. With map {2,1,3}, a = 3.0, x = 0.5 and the literal
// 2.0, this gives {3.0, 0.5, 2.0}.
TEST(RefillWork, CopiesEachSlotsValueThroughTheSlotMap)
{
    CmpFormula cmp;
    ASSERT_EQ(CompileListed(cmp, "y@x@a@ @a*SIN(x)+2"), 0);
    SizeWork(cmp);
    cmp.CmpValues[1] = 0.5;
    cmp.CmpValues[2] = 3.0;
    RefillWork(cmp);
    EXPECT_EQ(cmp.CmpWork, (std::vector<double>{3.0, 0.5, 2.0}));
}

}  // namespace
