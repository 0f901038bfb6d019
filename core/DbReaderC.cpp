// The statement layer's part for C: definitions of arrays, as headers and
// sketches hold them, and the preprocessor lines around them.
//
//     #pragma once
//     #define FONT_SIZE 4
//     static const uint8_t font[FONT_SIZE] PROGMEM = {0x4D, 0b0101, -3};
//     const uint16_t notes[2][2] = {{1, 2}, {3}};   // told the byte order
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DbReader.h"

namespace orvant {
namespace {

// These words are dropped from the type that CDefinition builds, so "static const uint8_t" is
// looked up as "uint8_t". Unlike the attribute words below, they are not followed by parentheses.
bool IsQualifier(std::string_view word) {
    return word == "static" || word == "const" || word == "volatile" || word == "extern" || word == "PROGMEM" ||
           word == "constexpr";
}

// Words that take a parenthesised argument and say nothing of the bytes.
bool IsAttribute(std::string_view word) {
    return word == "alignas" || word == "_Alignas" || word == "__attribute__" || word == "__declspec";
}

// The element types whose arrays are read, with their sizes. The widths of
// int and long differ between targets; short is 2 bytes on every target of
// gcc and clang (C asks for 16 bits at the least; only AVR's -mint8, which
// no C standard allows, makes it one byte).
struct CElement {
    // The spelling has to match what CDefinition joins together: the type words in their written
    // order with one space between them, qualifiers left out.
    std::string_view type;
    std::uint8_t size;
};
constexpr CElement kCElements[] = {
    {"unsigned char", 1},      {"uint8_t", 1},          {"char", 1},
    {"signed char", 1},        {"int8_t", 1},           {"byte", 1},
    {"uint16_t", 2},           {"int16_t", 2},          {"uint32_t", 4},
    {"int32_t", 4},            {"short", 2},            {"short int", 2},
    {"signed short", 2},       {"signed short int", 2}, {"unsigned short", 2},
    {"unsigned short int", 2}, {"short unsigned", 2},   {"short unsigned int", 2},
    {"short signed", 2},       {"short signed int", 2},
};

// Returns 0 for a type that is not in the table, which CArray takes as the sign to refuse the
// array. An empty type, from a definition without a type word, ends the same way.
std::uint8_t ElementSize(std::string_view type) {
    for (const CElement& element : kCElements)
        if (element.type == type)
            return element.size;
    return 0;
}

constexpr std::string_view kCondition =
    ": a condition of the preprocessor keeps lines or not by what is defined elsewhere; only an include guard, "
    "and a guard of one definition, are read";

}  // namespace

// AfterWord uses this to tell "uint8_t font[2]" from a label with something after it. PROGMEM,
// constexpr and the attribute words are compared by their text, in addition to the lexer's own
// class of C words.
bool DbLineReader::StartsDefinition(const Token& word) {
    return word.keyword == Keyword::CType || IsAttribute(word.text) || word.text == "PROGMEM" ||
           word.text == "constexpr";
}

// "#" NAME ...: the lines that cannot change the bytes are skipped; an
// include guard's condition, and a guard of one definition, are the only
// ones taken.
bool DbLineReader::Preprocessor(const Token& hash) {
    const Mark mark = MarkOf(hash);
    const std::string run(lexer_.RunAt(hash.at));  // for a message, past the next token
    return PreprocessorLine(mark, run, lexer_.Next(Expect::C));
}

bool DbLineReader::PreprocessorLine(const Mark& mark, const std::string& run, const Token& name) {
    const std::string_view word = name.kind == tok::kWord ? name.text : std::string_view();
    const auto quoted = [&] {
        std::string directive(1, '#');
        directive += word;
        return QuotedToken(directive);
    };
    if (word == "include") {
        // A header of the system's, <stdint.h>, holds no data; the syntax
        // may say that one of the user's, "font.h", adds none either.
        const Token header = lexer_.Next(Expect::C);
        const DbLexer::Header form = header.kind == tok::kOther ? DbLexer::HeaderOf(header.text) : DbLexer::Header::None;
        const bool told = format_.syntax && format_.syntax->includes && form == DbLexer::Header::User;
        if (!(form == DbLexer::Header::System || told)) {
            const std::string message =
                "\"#include\" of a file of data: its bytes are not read here; read that file itself, or this one "
                "with --syntax " +
                SyntaxesWhere([](const Syntax& syntax) { return syntax.includes; }) +
                " where the file adds no data to it";
            if (Ends(header))
                lexer_.Fail(header.at, "expected the file's name after \"#include\"");
            lexer_.Fail(header.at, lexer_.RunAt(header.at), message);
        }
        // The user's header may define again a macro that sizes an array
        // below: none defined before it is known after it.
        if (form != DbLexer::Header::System)
            macros_.clear();
        lexer_.Take(header);
        return Rest();
    }
    if (word == "pragma" || word == "line" || word == "error" || word == "warning")
        return Rest();
    if (word == "undef") {
        // The macro gives no size after it.
        const Token macro = lexer_.Next(Expect::C);
        if (Ends(macro))
            return EndOf(macro);
        if (macro.kind == tok::kWord) {
            macros_.erase(std::string(macro.text));
            empty_.erase(std::string(macro.text));
        }
        return Rest();
    }
    if (word == "define")
        return Define(lexer_.Next(Expect::C));
    if (word == "ifndef")
        return IfNotDefined(mark);
    if (word == "endif" && guarded_ && !guardEnded_) {
        guardEnded_ = true;
        return Rest();
    }
    if (word == "if" || word == "ifdef" || word == "ifndef" || word == "elif" || word == "else" || word == "endif")
        FailAt(mark, quoted() + std::string(kCondition));
    FailAt(mark, "unknown directive " + (word.empty() ? QuotedToken(run) : quoted()));
}

bool DbLineReader::Define(const Token& macro) {
    // A macro of a number may give an array its size; one of nothing may
    // stand where attributes do.
    if (macro.kind == tok::kWord && macro.next != '(') {
        const std::string macroName(macro.text);
        const Token value = lexer_.Next(Expect::C);
        std::uint64_t number = 0;
        if (value.kind == tok::kOther && DbLexer::ReadCNumber(value.text, number)) {
            lexer_.Take(value);
            const Token end = lexer_.Next(Expect::C);
            if (Ends(end)) {
                macros_[macroName] = number;
                empty_.erase(macroName);
                return EndOf(end);
            }
        }
        macros_.erase(macroName);
        if (Ends(value)) {
            empty_.insert(macroName);
            return EndOf(value);
        }
        empty_.erase(macroName);
    }
    return Rest();
}

// "#ifndef NAME": an include guard, where no data came before it and it is
// the first; or "#define NAME ..." and "#endif" at once after it, a guard
// of that one definition, which applies where nothing else defined NAME.
bool DbLineReader::IfNotDefined(const Mark& mark) {
    const bool includeGuard = !guarded_ && !dataSeen_;
    const Token macro = lexer_.Next(Expect::C);
    const std::string name = macro.kind == tok::kWord ? std::string(macro.text) : std::string();
    const auto refuse = [&] {
        FailAt(mark, "\"#ifndef\"" + std::string(kCondition));
    };
    if (name.empty() && !includeGuard)
        refuse();
    if (!Rest())
        return false;
    // The next line that holds a token, and the name after its "#".
    const auto nextLine = [&] {
        Token token = lexer_.Next(Expect::Statement);
        for (; token.kind == tok::kLineEnd; token = lexer_.Next(Expect::Statement))
            StopIfEnough();
        return token;
    };
    Token token = nextLine();
    Mark hash = MarkOf(token);
    std::string run(lexer_.RunAt(token.at));
    Token word{tok::kEnd, nullptr};
    if (token.kind == '#') {
        word = lexer_.Next(Expect::C);
        const Token defined = word.kind == tok::kWord && word.text == "define" ? lexer_.Next(Expect::C) : word;
        if (defined.kind == tok::kWord && word.text == "define" && !name.empty() && defined.text == name) {
            // What the text said of NAME before: a guarded definition
            // leaves it so, and one of a number leaves the number unknown.
            const auto number = macros_.find(name);
            const bool wasNumber = number != macros_.end();
            const std::uint64_t before = wasNumber ? number->second : 0;
            const bool wasEmpty = empty_.contains(name);
            if (!Define(defined))
                refuse();
            token = nextLine();
            hash = MarkOf(token);
            run = lexer_.RunAt(token.at);
            word = token.kind == '#' ? lexer_.Next(Expect::C) : Token{tok::kEnd, nullptr};
            if (token.kind == '#' && word.kind == tok::kWord && word.text == "endif") {
                if (wasNumber || wasEmpty) {
                    empty_.erase(name);
                    macros_.erase(name);
                    if (wasNumber)
                        macros_[name] = before;
                    else
                        empty_.insert(name);
                } else {
                    macros_.erase(name);
                }
                return Rest();
            }
        } else if (word.kind == tok::kWord && word.text == "define") {
            // The include guard's condition, then another definition.
            if (!includeGuard)
                refuse();
            guarded_ = true;
            return Define(defined);
        }
    }
    // The lines that the condition keeps go on: an include guard's.
    if (!includeGuard)
        refuse();
    guarded_ = true;
    if (token.kind == '#')
        return PreprocessorLine(hash, run, word);
    return Begin(token);
}

bool DbLineReader::SkipParens(std::string_view word, Token token) {
    // NAME ( ... ), the parentheses balanced on the line.
    Check(token, '(', "\"(\" after " + QuotedToken(word));
    const Mark open = MarkOf(token);
    for (int depth = 1; depth > 0;) {
        token = lexer_.Next(Expect::C);
        if (token.kind == '(')
            ++depth;
        else if (token.kind == ')')
            --depth;
        else if (token.kind == tok::kOther)
            lexer_.Take(token);
        else if (Ends(token))
            Unclosed(token, ')', '(', open, " on its line");
    }
    return true;
}

// specifiers NAME ( {"[" [size] "]"} {attribute} "=" initializer | "=" value | "*" ... ) ";"
bool DbLineReader::CDefinition(const Word& first, Token token) {
    std::string type;
    Mark name;
    // Each word: a qualifier, a type word, an attribute or the name (the
    // last word before "[" or "=").
    const auto take = [&](const Token& word) {
        if (IsAttribute(word.text))
            return true;
        if (IsQualifier(word.text) || empty_.contains(word.text))
            return false;
        if (word.keyword == Keyword::CType || word.text == "byte") {
            if (!type.empty())
                type += ' ';
            type += word.text;
        } else if (word.keyword != Keyword::None) {
            Unknown(word);
        } else {
            name = MarkOf(word);
        }
        return false;
    };
    // The first word, read before `token`, is one that starts a definition:
    // an attribute, a qualifier or a type word.
    std::string attribute = first.text;
    bool parens = IsAttribute(first.text);
    if (!parens && !IsQualifier(first.text))
        type = first.text;
    for (;; token = lexer_.Next(Expect::C)) {
        if (parens) {
            parens = !SkipParens(attribute, token);
            continue;
        }
        if (token.kind != tok::kWord)
            break;
        parens = take(token);
        if (parens)
            attribute = token.text;
    }
    switch (token.kind) {
        case '[':
            return CArray(type, name);
        case '=':
        case '*': {
            // A scalar or a pointer: no data.
            const Token end = lexer_.Next(Expect::CValue);
            if (end.kind != ';')
                lexer_.Fail(end.at, "expected \";\" at the end of the definition, on its line");
            return CEnd();
        }
        case ';':
            return CEnd();  // a declaration
        case tok::kEnd:
        case tok::kLineEnd:
            lexer_.Fail(token.at,
                        "the definition of C goes on past its line: write it up to its \"{\" or \";\" on one line");
        default: {
            const std::string_view run = lexer_.RunAt(token.at);
            lexer_.Fail(token.at, run, "cannot read " + QuotedToken(run) + " in a definition of C");
        }
    }
}

bool DbLineReader::CArray(const std::string& type, const Mark& name) {
    const std::uint8_t size = ElementSize(type);
    if (size == 0)
        FailAt(name, "an array of \"" + type +
                         "\": only arrays of bytes (unsigned char, uint8_t, int8_t, char, byte) are read, and of "
                         "short, uint16_t, int16_t, uint32_t and int32_t given a byte order");
    if (size > 1 && format_.endian == Endian::Unsaid)
        FailAt(name, "an array of \"" + type +
                         "\" holds its values in the target's byte order: say which with --big-endian or "
                         "--little-endian");
    // The dimensions: "[]" (the first only), "[16]", "[SIZE]" of a macro.
    std::vector<std::uint64_t> dims;  // 0: not given
    Token token{'[', nullptr};
    while (TestNext(token, '[', Expect::C)) {
        std::uint64_t dim = 0;
        if (token.kind == tok::kOther || token.kind == tok::kWord) {
            const std::string text(token.kind == tok::kWord ? token.text : lexer_.RunAt(token.at));
            const auto macro = macros_.find(text);
            const bool known = token.kind == tok::kWord ? macro != macros_.end() : DbLexer::ReadCNumber(text, dim);
            if (macro != macros_.end() && token.kind == tok::kWord)
                dim = macro->second;
            if (!known || dim == 0)
                lexer_.Fail(token.at, token.kind == tok::kWord ? token.text : lexer_.RunAt(token.at),
                            "the array's size " + QuotedToken(text) +
                                (known ? " is 0" : " is not a number, nor a macro of one defined before it"));
            if (token.kind == tok::kOther)
                lexer_.Take(token);
            token = lexer_.Next(Expect::C);
        } else if (!dims.empty()) {
            lexer_.Fail(token.at, "only the first dimension of an array may leave its size to its initializer");
        }
        Check(token, ']', "\"]\" after the array's size");
        token = lexer_.Next(Expect::C);
        dims.push_back(dim);
    }
    // Attributes after the declarator: PROGMEM, __attribute__((...)), and
    // macros defined to nothing.
    while (token.kind == tok::kWord &&
           (token.text == "PROGMEM" || IsAttribute(token.text) || empty_.contains(token.text))) {
        const bool attribute = IsAttribute(token.text);
        const std::string word(token.text);
        token = lexer_.Next(Expect::C);
        if (attribute) {
            SkipParens(word, token);
            token = lexer_.Next(Expect::C);
        }
    }
    for (const char expected : {'=', '{'}) {
        if (expected == '{')
            token = lexer_.Next(Expect::C);
        if (Ends(token))
            lexer_.Fail(token.at,
                        "the definition of C goes on past its line: write it up to its \"{\" or \";\" on one line");
        Check(token, expected, "\"= {\" after the array's name");
    }
    dataSeen_ = true;
    element_ = size;
    bigElements_ = format_.endian == Endian::Big;
    if (!CInitializer(dims, 0, MarkOf(token)))
        return false;
    return CAfterClose();
}

bool DbLineReader::CInitializer(const std::vector<std::uint64_t>& dims, std::size_t level, const Mark& open) {
    // The elements of one item at this level, and the items it holds.
    std::uint64_t inner = 1;
    for (std::size_t i = level + 1; i < dims.size(); ++i)
        inner *= dims[i];
    const std::uint64_t before = lexer_.Written();
    const auto filled = [&] {
        // Zeros up to the declared size; more values than that are refused.
        const std::uint64_t count = (lexer_.Written() - before) / element_;
        const std::uint64_t items = dims[level];
        const std::uint64_t want = items ? items * inner : (count + inner - 1) / inner * inner;
        if (count > want)
            FailAt(open,
                   "the array holds " + std::to_string(count) + " values, more than its size, " + std::to_string(want));
        lexer_.Repeat((want - count) * element_);
    };
    ListEnd list = lexer_.Operands(element_, bigElements_, true);
    while (list.end.kind == tok::kLineEnd && list.operandDue && !list.afterComma) {
        StopIfEnough();
        list = lexer_.Operands(element_, bigElements_, true);
    }
    if (list.end.kind != '{' || level + 1 == dims.size()) {
        if (!CValues(list, true, open))
            return false;
        filled();
        return true;
    }
    // Braced items, each filled to its size.
    for (Token item = list.end;;) {
        if (!CInitializer(dims, level + 1, MarkOf(item)))
            return false;
        Token token = lexer_.Next(Expect::C);
        for (; token.kind == tok::kLineEnd; token = lexer_.Next(Expect::C))
            StopIfEnough();
        if (TestNext(token, ',', Expect::C))
            for (; token.kind == tok::kLineEnd; token = lexer_.Next(Expect::C))
                StopIfEnough();
        if (token.kind == '}')
            break;
        if (token.kind == tok::kEnd)
            Unclosed(token, '}', '{', open);
        Check(token, '{', "\"{\" or \"}\"");
        item = token;
    }
    filled();
    return true;
}

bool DbLineReader::CValues(ListEnd list, bool braced, const Mark& open) {
    bool afterComma = false;
    for (bool first = true;; first = false) {
        if (!first)
            list = lexer_.Operands(element_, bigElements_, true);
        afterComma |= list.afterComma;
        Token token = list.end;
        switch (list.end.kind) {
            case ',':  // ",," or "{,"
                FailNoByte(list.end, afterComma ? "," : "{");
            case '{':
                lexer_.Fail(list.end.at, "expected a value, not \"{\": the array has fewer dimensions");
            case '}':
                return true;
            case tok::kEnd:
                if (braced)
                    Unclosed(list.end, '}', '{', open);
                return false;
            case tok::kLineEnd:
                StopIfEnough();  // the next line is not wanted
                if (list.operandDue)
                    continue;  // after a comma the values go on
                token = lexer_.Next(Expect::C);
                break;
            default:  // kListEnd
                token = lexer_.Next(Expect::C);
                break;
        }
        // After a value: a comma or "}", on this line or a later one.
        while (token.kind == tok::kLineEnd) {
            StopIfEnough();
            token = lexer_.Next(Expect::C);
        }
        if (token.kind == tok::kEnd) {
            if (braced)
                Unclosed(token, '}', '{', open);
            return false;
        }
        if (token.kind == '}')
            return true;
        Check(token, ',', "\",\" or \"}\"");
        afterComma = true;
    }
}

bool DbLineReader::CAfterClose() {
    Check(lexer_.Next(Expect::C), ';', "\";\" after \"}\"", " on its line");
    return CEnd();
}

bool DbLineReader::CEnd() {
    const Token token = lexer_.Next(Expect::C);
    // Like the other handlers it returns false at the end of the text and true at a line end.
    // Anything else, such as a second definition after the ";", is refused.
    if (Ends(token))
        return token.kind == tok::kLineEnd;
    const std::string_view run = lexer_.RunAt(token.at);
    lexer_.Fail(token.at, run, "put each definition of C on a line of its own, not " + QuotedToken(run));
}

}  // namespace orvant
