/*
 * Compiles a definition in stages. It splits the five fields, checks the variable, parameter and
 * constant lists for clashes and for one value per constant, then checks, rewrites and tokenizes
 * the expression against a name table of all three lists. Each failed check sets flag to -1, but
 * the later checks still run, so the listing reports every error. The syntax check, value array
 * and code generation follow only a clean pass. cmp changes, apart from CmpLog, only when code
 * generation succeeds.
 */
#include "formula/compile_definition.h"

#include <algorithm>
#include <array>
#include <vector>

#include "formula/compile_listing.h"
#include "formula/expression_tokens.h"
#include "formula/formula_def.h"
#include "formula/generate_code.h"
#include "formula/name_lists.h"
#include "formula/number_text.h"
#include "formula/syntax_check.h"

namespace {

constexpr int kPackedCatalogueWidth = 5;

// Name indexes and instruction codes are single bytes.
constexpr int kMaxNames = 255;

// The five fields of a definition. The expression is everything after the
// fourth "@"; a definition with fewer "@" leaves the missing fields empty,
// which fails as an empty expression.
std::array<std::string, 5> SplitDefinition(std::string_view definition)
{
    // Example: "y@x@a,b@ @a*SIN(x)+b" gives "y", "x", "a,b", " " and "a*SIN(x)+b"; "y@x" gives
    // "y", "x" and three empty fields.
    std::array<std::string, 5> fields;
    for (std::size_t i = 0; i < 4; ++i) {
        const auto at = definition.find('@');
        if (at == std::string_view::npos) {
            fields[i] = std::string(definition);
            return fields;
        }
        fields[i] = std::string(definition.substr(0, at));
        definition.remove_prefix(at + 1);
    }
    fields[4] = std::string(definition);
    return fields;
}

// Packs and checks a list of count names; any error sets flag.
std::string PackAndCheck(std::string_view list, int count, int request, int& flag, std::string& log)
{
    std::string packed;
    // An empty list is valid and skips both checks, leaving the packed list empty.
    if (count < 1) return packed;
    // result is set back to the request before each call because the previous call left its status
    // in it; flag is only ever set to -1, never cleared.
    int result = request;
    PackNameList(list, packed, kNameWidth, result, log);
    if (result != 0) flag = -1;
    result = request;
    CheckNameList(packed, count, kNameWidth, result, log);
    if (result != 0) flag = -1;
    return packed;
}

// The character position (1, 5, 9, ...) of the first slot of packed equal
// to slot, 0 when there is none.
int SlotPosition(std::string_view packed, std::string_view slot)
{
    const int s = FindSlot(packed, slot, kNameWidth);
    return s == 0 ? 0 : (s - 1) * kNameWidth + 1;
}

std::string_view SlotOf(std::string_view packed, int i)
{
    return packed.substr(static_cast<std::size_t>(i * kNameWidth), kNameWidth);
}

int Count(std::string_view text, char c) { return static_cast<int>(std::count(text.begin(), text.end(), c)); }

}  // namespace

void CompileDefinition(CmpFormula& cmp, std::string_view definition, int& flag)
{
    // Listing needs both the request and FlgList; request passes that choice to every helper.
    const bool listing = flag == -1 && cmp.FlgList;
    const int request = listing ? -1 : 0;
    std::string& log = cmp.CmpLog;
    // From here flag is only set to -1, so every check runs and lists its error before the compile
    // gives up.
    flag = 0;
    const auto fields = SplitDefinition(definition);

    ListLine(log, listing, "*** Controllo Sintattico delle Variabili...");
    const std::string variables = RemoveBlanks(fields[1]);
    const int v = CountListItems(variables);
    ListLine(log, listing, "# Variabili:" + Str(v));
    const std::string packedVariables = PackAndCheck(variables, v, request, flag, log);

    ListLine(log, listing, "*** Controllo Sintattico dei Parametri...");
    const std::string parameters = RemoveBlanks(fields[2]);
    const int p = CountListItems(parameters);
    ListLine(log, listing, "# Parametri:" + Str(p));
    const std::string packedParameters = PackAndCheck(parameters, p, request, flag, log);
    if (p >= 1) {
        for (int i = 0; i < v; ++i) {
            const auto slot = SlotOf(packedVariables, i);
            // k is the character position of the clashing parameter, not its index; i counts
            // variables from 0.
            const int k = SlotPosition(packedParameters, slot);
            if (k == 0) continue;
            flag = -1;
            ListLine(log, listing,
                     "* ERR. Nome " + std::string(slot) + " della Variabile " + Str(i) +
                         " Eguale Nome del Parametro " + Str(k));
        }
    }

    ListLine(log, listing, "*** Controllo Sintattico delle Costanti...");
    std::string constants = RemoveBlanks(fields[3]);
    std::string values;
    SplitNamesValues(constants, values, '/');
    const int c = CountListItems(constants);
    ListLine(log, listing, "# Costanti: " + Str(c));
    const std::string packedConstants = PackAndCheck(constants, c, request, flag, log);
    if (c >= 1) {
        const std::string variablesAndParameters = packedVariables + packedParameters;
        for (int i = 0; i < c; ++i) {
            const auto slot = SlotOf(packedConstants, i);
            const int k = SlotPosition(variablesAndParameters, slot);
            if (k == 0) continue;
            flag = -1;
            ListLine(log, listing,
                     "* Nome " + std::string(slot) + " della Costante " + Str(i) + " Eguale Nome di Var. o Par." +
                         Str(k));
        }
    }
    // Every constant needs its own value: pairing values with names by
    // position would otherwise give constants, and the literals after them,
    // the wrong values.
    const int valueCount = CountListItems(values);
    if (valueCount != c) {
        flag = -1;
        ListLine(log, listing, "* ERR. Costanti:" + Str(c) + " Nomi e" + Str(valueCount) + " Valori");
    }

    // The table's order gives the name indexes: variables 1..v, parameters v+1..v+p, then
    // constants; tokenizing appends the literals after them.
    std::string nameTable = packedVariables + packedParameters + packedConstants;

    ListLine(log, listing, "*** Controllo della Funzione");
    const std::string& expression = fields[4];
    const int opened = Count(expression, '(');
    const int closed = Count(expression, ')');
    // Only the counts are compared here, so ")(" passes this check.
    if (opened != closed) {
        flag = -1;
        ListLine(log, listing, "* ERR.: " + Str(opened) + "Parentesi Aperte e " + Str(closed) + " Chiuse");
    }
    // "#" and "@" mark function and operand codes in the token string; typed
    // by the user they would be taken for codes.
    if (expression.find_first_of("#@") != std::string::npos) {
        flag = -1;
        ListLine(log, listing, kBadExpressionLine);
    }

    // Signs are rewritten before function names are replaced, so "SIN(-x)" becomes "(##07(0-x))".
    std::string rewritten = RewriteExpression(expression);
    ReplaceFunctionNames(rewritten);
    int result = request;
    TokenizedExpression tokenized = TokenizeExpression(rewritten, nameTable, result, log);
    if (result != 0) flag = -1;
    if (tokenized.NameCount > kMaxNames) {
        flag = -1;
        ListLine(log, listing, "* ERR. Piu` di" + Str(kMaxNames) + " Nomi e Costanti nella Funzione");
    }
    std::string tokens = FunctionToken(kEndFunction) + tokenized.Tokens;

    // Any failure so far stops here, so the syntax check only sees a token string whose operands
    // were all resolved.
    if (flag != 0) return;
    result = request;
    CheckSyntax(tokens, result, log);
    if (result != 0) {
        flag = -1;
        return;
    }

    // Element 0 is unused, and the variables and parameters stay 0 for the caller. Example: v=1,
    // p=2, one constant and one literal give NameCount 5, with the constant at 4 and the literal
    // at 5.
    std::vector<double> cmpValues(static_cast<std::size_t>(tokenized.NameCount) + 1, 0.0);
    std::size_t at = static_cast<std::size_t>(v + p) + 1;
    std::size_t start = 0;
    for (int i = 0; i < c; ++i) {
        const auto comma = values.find(',', start);
        // For the last value, find gives npos and substr takes the rest of the list; the equal
        // counts checked above end the loop there.
        cmpValues[at++] = LeadingNumberValue(std::string_view(values).substr(start, comma - start));
        start = comma + 1;
    }
    for (double literal : tokenized.LiteralValues) cmpValues[at++] = literal;

    // Code is generated into a local, so on failure cmp keeps the formula it held before.
    Code code;
    result = request;
    GenerateCode(tokens, code, result, log);
    flag = result;
    if (flag != 0) return;
    cmp.CmpCode = std::move(code);
    cmp.CmpSlotMap.assign(tokenized.SlotMap.begin(), tokenized.SlotMap.end());
    cmp.CmpValues = std::move(cmpValues);
    cmp.CmpLastSlot = tokenized.LastSlot;
    // LowerCode gets v+p+1, the first index of the constants and literals; the work array is not
    // resized here, which is left to the caller's SizeWork.
    cmp.CmpRegisters = LowerCode(cmp.CmpCode, cmp.CmpSlotMap, cmp.CmpValues, static_cast<std::size_t>(v + p) + 1);
}

int RestoreModelFormula(CmpFormula& cmp, bool hasUserFunction, std::string_view packedNames,
                        std::string_view paramList, std::string_view formula)
{
    if (!hasUserFunction) return 0;
    // CmpGNPar is set before compiling and stays set if the compile fails; 10 characters of names,
    // for example, give 2 parameters.
    cmp.CmpGNPar = static_cast<int>(packedNames.size()) / kPackedCatalogueWidth;
    int flag = 0;
    CompileDefinition(cmp, UserFunctionDefinition(paramList, formula), flag);
    // The work array is sized even after a failed compile, to the CmpLastSlot of whatever formula
    // cmp then holds.
    SizeWork(cmp);
    return flag;
}
