/*
 * Turns a Plural-Forms header into a small expression tree once, then runs that tree for each
 * number to pick a form. Parse cuts two settings out of the header, a recursive-descent reader
 * builds the tree from the second, and FormOf evaluates it. A null node means unreadable text and
 * passes up through every reading step, so Parse yields a whole rule or nothing. Nodes copy their
 * operator text and are const once built, so copies of a rule share one tree and don't need the
 * header any more.
 */
#include "platform/core/PluralRule.h"

#include <cctype>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

namespace zorbel {

/// A number, n, or an operator over one to three operands.
struct PluralRule::Node {
    // Not has one operand, Binary two and Choice three, the condition first. Evaluate indexes them
    // without checking, so whoever builds a node must supply that many.
    enum class Kind { Number, N, Not, Binary, Choice } kind = Kind::Number;
    long long number = 0;
    std::string op;
    std::vector<std::shared_ptr<const Node>> operands;

    long long Evaluate(long long n) const {
        switch (kind) {
        case Kind::Number: return number;
        case Kind::N: return n;
        case Kind::Not: return operands[0]->Evaluate(n) == 0;
        case Kind::Choice: return operands[0]->Evaluate(n) != 0 ? operands[1]->Evaluate(n) : operands[2]->Evaluate(n);
        case Kind::Binary: break;
        }
        const long long left = operands[0]->Evaluate(n);
        // Logic stops early, as C's does.
        if (op == "&&")
            return left != 0 && operands[1]->Evaluate(n) != 0;
        if (op == "||")
            return left != 0 || operands[1]->Evaluate(n) != 0;
        const long long right = operands[1]->Evaluate(n);
        // A zero divisor yields 0 here and for "/", since the integer operation itself would be
        // undefined.
        if (op == "%")
            return right == 0 ? 0 : left % right;
        if (op == "/")
            return right == 0 ? 0 : left / right;
        if (op == "==")
            return left == right;
        if (op == "!=")
            return left != right;
        if (op == "<")
            return left < right;
        if (op == "<=")
            return left <= right;
        if (op == ">")
            return left > right;
        if (op == ">=")
            return left >= right;
        if (op == "*")
            return left * right;
        if (op == "+")
            return left + right;
        // Only "-" is left by now; an operator added to LEVELS without a branch above would end up
        // subtracting.
        return left - right;
    }
};

namespace {

using NodePtr = std::shared_ptr<const PluralRule::Node>;
using Node = PluralRule::Node;

/// Reads C's expression grammar from the loosest binding to the tightest.
class ExpressionReader {
public:
    explicit ExpressionReader(std::string_view text) : text(text) {}

    NodePtr ReadWhole() {
        NodePtr node = Choice();
        Skip();
        // Leftover text fails the whole expression: "n 1" reads n, stops at the 1 and gives null.
        return at == text.size() ? node : nullptr;
    }

private:
    // Rows run from loosest to tightest. Shorter ones are padded with empty views, which Binary
    // must pass over because any text starts with an empty token.
    static constexpr std::string_view LEVELS[][4] = {{"||"},     {"&&"},         {"==", "!="}, {"<=", ">=", "<", ">"},
                                                     {"+", "-"}, {"*", "/", "%"}};
    static constexpr int LEVEL_COUNT = static_cast<int>(std::size(LEVELS));

    NodePtr Choice() {
        NodePtr condition = Binary(0);
        if (!condition || !Take("?"))
            return condition;
        NodePtr yes = Choice();
        if (!yes || !Take(":"))
            return nullptr;
        // Reading a full choice again groups to the right: "n==1 ? 0 : n==2 ? 1 : 2" gives 2 for n
        // = 5 through the inner choice.
        NodePtr no = Choice();
        return no ? Make(Node::Kind::Choice, "", {condition, yes, no}) : nullptr;
    }

    NodePtr Binary(int level) {
        if (level == LEVEL_COUNT)
            return Unary();
        NodePtr left = Binary(level + 1);
        // Folding in a loop groups operators of one level to the left: "n-2-1" becomes (n-2)-1,
        // which is 7 for n = 10, where grouping to the right would give 9.
        while (left) {
            const std::string_view* op = nullptr;
            for (const std::string_view& each : LEVELS[level])
                if (!each.empty() && Peek(each) && !(each.size() == 1 && PeeksLonger(each))) {
                    op = &each;
                    break;
                }
            if (!op)
                break;
            Take(*op);
            NodePtr right = Binary(level + 1);
            left = right ? Make(Node::Kind::Binary, std::string(*op), {left, right}) : nullptr;
        }
        return left;
    }

    NodePtr Unary() {
        if (Peek("!") && !Peek("!=")) {
            Take("!");
            NodePtr operand = Unary();
            return operand ? Make(Node::Kind::Not, "", {operand}) : nullptr;
        }
        if (Take("(")) {
            NodePtr inner = Choice();
            return inner && Take(")") ? inner : nullptr;
        }
        if (Take("n")) {
            auto node = std::make_shared<Node>();
            node->kind = Node::Kind::N;
            return node;
        }
        Skip();
        auto node = std::make_shared<Node>();
        const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), node->number);
        // A missing number and one too large for long long both end here.
        if (error != std::errc())
            return nullptr;
        at = static_cast<std::size_t>(end - text.data());
        return node;
    }

    static NodePtr Make(Node::Kind kind, std::string op, std::vector<NodePtr> operands) {
        auto node = std::make_shared<Node>();
        node->kind = kind;
        node->op = std::move(op);
        node->operands = std::move(operands);
        return node;
    }

    void Skip() {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
    }
    bool Peek(std::string_view token) {
        Skip();
        return text.substr(at).starts_with(token);
    }
    /// "<" is not "<=", and "=" alone is no operator of these.
    bool PeeksLonger(std::string_view token) { return at + 1 < text.size() && text[at + 1] == '=' && token != "="; }
    bool Take(std::string_view token) {
        if (!Peek(token))
            return false;
        at += token.size();
        return true;
    }

    std::string_view text;
    std::size_t at = 0;
};

/// The value after "name=" up to the next ";", or nothing.
std::optional<std::string_view> Setting(std::string_view header, std::string_view name) {
    // Looking for "plural=" can't stop inside "nplurals=", where an "s" stands before the "=".
    const std::size_t start = header.find(name);
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = header.substr(start + name.size());
    const std::size_t end = rest.find(';');
    return rest.substr(0, end);
}

} // namespace

PluralRule::PluralRule() {
    auto zero = std::make_shared<Node>();
    expression = std::move(zero);
}

PluralRule::PluralRule(int forms, std::shared_ptr<const Node> expression)
    : forms(forms), expression(std::move(expression)) {}

std::optional<PluralRule> PluralRule::Parse(std::string_view header) {
    const auto count = Setting(header, "nplurals=");
    const auto plural = Setting(header, "plural=");
    if (!count || !plural)
        return std::nullopt;
    int forms = 0;
    const auto [end, error] = std::from_chars(count->data(), count->data() + count->size(), forms);
    // The number must fill the whole setting, so "2x" is refused. Requiring one form or more keeps
    // forms - 1 a valid index in FormOf.
    if (error != std::errc() || end != count->data() + count->size() || forms < 1)
        return std::nullopt;
    NodePtr expression = ExpressionReader(*plural).ReadWhole();
    if (!expression)
        return std::nullopt;
    return PluralRule(forms, std::move(expression));
}

int PluralRule::FormOf(long long n) const {
    // The sign is dropped because % keeps that of its left side: -1 % 10 is -1 and would miss a
    // test like n%10==1.
    const long long form = expression->Evaluate(n < 0 ? -n : n);
    // A result outside the range falls to the last form: with two forms, 5 gives 1.
    return form >= 0 && form < forms ? static_cast<int>(form) : forms - 1;
}

} // namespace zorbel
