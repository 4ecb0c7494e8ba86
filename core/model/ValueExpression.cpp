#include "core/model/ValueExpression.h"

#include "core/model/NumberText.h"
#include "core/model/ValueText.h"

#include <string>
#include <utility>
#include <vector>

namespace pelvarin {

namespace {

using boost::multiprecision::cpp_int;
using boost::multiprecision::cpp_rational;

enum class TokenKind { Number, Plus, Minus, Times, Divide, Open, Close, End, Fault };

struct Token
{
    TokenKind kind;
    qsizetype at;                                                // where it starts, in UTF-16 code units
    ExpressionValue::Status fault = ExpressionValue::NotNumeric; // what is wrong at a fault
};

// The tokens of a text, and the values of its numbers in their order, which postfix order keeps.
struct Tokens
{
    std::vector<Token> tokens;
    std::vector<cpp_rational> numbers;
};

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The operators and parentheses, in ASCII and in the forms an input method gives.
constexpr std::pair<char16_t, TokenKind> OperatorCharacters[] = {
    {u'+', TokenKind::Plus},   {u'＋', TokenKind::Plus},   {u'-', TokenKind::Minus},  {u'－', TokenKind::Minus},
    {u'−', TokenKind::Minus},  {u'*', TokenKind::Times},   {u'＊', TokenKind::Times}, {u'×', TokenKind::Times},
    {u'/', TokenKind::Divide}, {u'／', TokenKind::Divide}, {u'÷', TokenKind::Divide}, {u'(', TokenKind::Open},
    {u'（', TokenKind::Open},  {u')', TokenKind::Close},   {u'）', TokenKind::Close},
};

std::optional<TokenKind> operatorKind(QChar c)
{
    for (const auto& [character, kind] : OperatorCharacters)
        if (c == character)
            return kind;
    return std::nullopt;
}

// A number token (no sign: a sign is an operator) read exactly by the value rule into value: its range is
// decided there from its decimal exponent before any exact number is built, so that 1e-999999999 builds
// nothing. Ok, or what is wrong.
ExpressionValue::Status readNumber(QStringView token, cpp_rational& value)
{
    const ExactValue read = readExactValueText(token);
    switch (read.status) {
    case ExactValue::Value:
        value = read.value.rational();
        return ExpressionValue::Ok;
    case ExactValue::NotValue:
        break;
    case ExactValue::TooSmall:
        return ExpressionValue::NumberTooSmall;
    case ExactValue::TooLarge:
        return ExpressionValue::NumberTooLarge;
    }
    return ExpressionValue::NotNumeric;
}

// The tokens of text up to its end or its first fault, which ends them.
Tokens tokensOf(QStringView text)
{
    Tokens read;
    std::vector<Token>& tokens = read.tokens;
    qsizetype i = 0;
    while (true) {
        while (i < text.size() && isValueBlank(text[i]))
            ++i;
        if (i == text.size()) {
            tokens.push_back({TokenKind::End, i});
            return read;
        }
        if (const std::optional<TokenKind> kind = operatorKind(text[i])) {
            tokens.push_back({*kind, i++});
            continue;
        }
        if (!isDigit(text[i]) && text[i] != u'.') {
            tokens.push_back({TokenKind::Fault, i});
            return read;
        }
        // A number runs over digits, points and the commas of digit grouping; an exponent's sign belongs to
        // it only where digits follow; a mark only directly after it.
        const qsizetype start = i;
        while (i < text.size() && (isDigit(text[i]) || text[i] == u'.' || isGroupingComma(text[i])))
            ++i;
        if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
            qsizetype e = i + 1;
            if (e < text.size() && (text[e] == u'+' || text[e] == u'-'))
                ++e;
            if (e < text.size() && isDigit(text[e])) {
                i = e;
                while (i < text.size() && isDigit(text[i]))
                    ++i;
            }
        }
        if (i < text.size() && isValueMark(text[i]))
            ++i;
        cpp_rational value;
        const ExpressionValue::Status status = readNumber(text.sliced(start, i - start), value);
        if (status != ExpressionValue::Ok) {
            tokens.push_back({TokenKind::Fault, start, status});
            return read;
        }
        tokens.push_back({TokenKind::Number, start});
        read.numbers.push_back(std::move(value));
    }
}

// The expression in postfix order, for a loop to work out without recursion.
enum class Step { Number, Negate, Add, Subtract, Multiply, Divide };

class Parser
{
public:
    explicit Parser(const std::vector<Token>& tokens)
        : m_tokens(tokens)
    {}

    // The steps, or the fault's status and where it lies (a token's place, in code units).
    bool parse()
    {
        if (!expression())
            return false;
        if (current().kind != TokenKind::End)
            return fail();
        return true;
    }

    std::vector<Step> steps;
    ExpressionValue::Status status = ExpressionValue::NotNumeric;
    qsizetype faultAt = 0;

private:
    const Token& current() const { return m_tokens[m_next]; }

    // Fails at the current token: a fault says what it is; any other token is in the wrong place.
    bool fail(ExpressionValue::Status other = ExpressionValue::NotNumeric)
    {
        const Token& token = current();
        status = token.kind == TokenKind::Fault ? token.fault : other;
        faultAt = token.at;
        return false;
    }

    // Operands joined by the operators of one rank, from the left: a + b - c, or a * b / c.
    struct Rank
    {
        TokenKind first, second;
        Step firstStep, secondStep;
        bool (Parser::*operand)();
    };

    bool joined(const Rank& rank)
    {
        if (!(this->*rank.operand)())
            return false;
        while (current().kind == rank.first || current().kind == rank.second) {
            const Step step = current().kind == rank.first ? rank.firstStep : rank.secondStep;
            ++m_next;
            if (!(this->*rank.operand)())
                return false;
            steps.push_back(step);
        }
        return true;
    }

    bool expression() { return joined({TokenKind::Plus, TokenKind::Minus, Step::Add, Step::Subtract, &Parser::term}); }

    bool term()
    {
        return joined({TokenKind::Times, TokenKind::Divide, Step::Multiply, Step::Divide, &Parser::signed_});
    }

    // Any number of signs before a number or a parenthesis, read in a loop: "--3" is 3.
    bool signed_()
    {
        bool negative = false;
        for (; current().kind == TokenKind::Plus || current().kind == TokenKind::Minus; ++m_next)
            negative ^= current().kind == TokenKind::Minus;
        if (!primary())
            return false;
        if (negative)
            steps.push_back(Step::Negate);
        return true;
    }

    bool primary()
    {
        const Token& token = current();
        if (token.kind == TokenKind::Number) {
            steps.push_back(Step::Number);
            ++m_next;
            return true;
        }
        if (token.kind != TokenKind::Open)
            return fail();
        if (m_depth == MaxExpressionDepth)
            return fail(ExpressionValue::TooLong);
        ++m_depth;
        ++m_next;
        if (!expression())
            return false;
        if (current().kind != TokenKind::Close)
            return fail();
        --m_depth;
        ++m_next;
        return true;
    }

    const std::vector<Token>& m_tokens;
    std::size_t m_next = 0;
    int m_depth = 0;
};

bool withinMagnitude(const cpp_rational& value)
{
    static const cpp_int bound = ExactNumber::integerPowerOfTen(ExpressionMagnitudeExponent);
    static const cpp_rational largest(bound);
    static const cpp_rational smallest(cpp_int(1), bound);
    const cpp_rational magnitude = abs(value);
    return magnitude <= largest && (magnitude >= smallest || value == 0);
}

ExpressionValue evaluate(const std::vector<Step>& steps, const std::vector<cpp_rational>& numbers)
{
    std::vector<cpp_rational> stack;
    std::size_t nextNumber = 0;
    for (const Step step : steps) {
        if (step == Step::Number) {
            stack.push_back(numbers[nextNumber++]);
            continue;
        }
        if (step == Step::Negate) {
            stack.back() = -stack.back();
            continue;
        }
        const cpp_rational right = std::move(stack.back());
        stack.pop_back();
        cpp_rational& left = stack.back();
        switch (step) {
        case Step::Add:
            left += right;
            break;
        case Step::Subtract:
            left -= right;
            break;
        case Step::Multiply:
            left *= right;
            break;
        case Step::Divide:
            if (right == 0)
                return {ExpressionValue::DivisionByZero, {}, 0};
            left /= right;
            break;
        case Step::Number:
        case Step::Negate:
            break;
        }
        if (!withinMagnitude(left))
            return {ExpressionValue::OutOfRange, {}, 0};
    }
    return {ExpressionValue::Ok, ExactNumber(stack.back()), 0};
}

// Whether text holds an operator or a parenthesis. A sign that starts the text (after blanks) and one right
// after an exponent's E, itself after a digit or point, belong to a number: -5x and 1e+400 are numbers that
// are not values, as the value rule has always told them. A power's ^ counts, so that 2^3 is told where it
// cannot be read.
bool holdsOperator(QStringView text)
{
    qsizetype start = 0;
    while (start < text.size() && isValueBlank(text[start]))
        ++start;
    if (start < text.size() &&
        (operatorKind(text[start]) == TokenKind::Plus || operatorKind(text[start]) == TokenKind::Minus))
        ++start;
    for (qsizetype i = start; i < text.size(); ++i) {
        if (text[i] == u'^' || text[i] == u'＾')
            return true;
        if (!operatorKind(text[i]))
            continue;
        const bool exponentSign = (text[i] == u'+' || text[i] == u'-') && i >= 2 &&
                                  (text[i - 1] == u'e' || text[i - 1] == u'E') &&
                                  (isDigit(text[i - 2]) || text[i - 2] == u'.');
        if (!exponentSign)
            return true;
    }
    return false;
}

} // namespace

bool isValueExpression(QStringView text)
{
    return !isValueText(text) && holdsOperator(text);
}

ExpressionValue readValueExpression(QStringView text)
{
    if (!isValueExpression(text))
        return {};
    const auto placeOf = [text](qsizetype at) { return characterCount(text.first(at)) + 1; };
    if (characterCount(text) > MaxExpressionCharacters)
        return {ExpressionValue::TooLong, {}, 0};
    const Tokens read = tokensOf(text);
    Parser parser(read.tokens);
    if (!parser.parse()) {
        const bool placed = parser.status != ExpressionValue::TooLong;
        return {parser.status, {}, placed ? placeOf(parser.faultAt) : 0};
    }
    return evaluate(parser.steps, read.numbers);
}

} // namespace pelvarin
