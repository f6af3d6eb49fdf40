/*
 * Translates Jet SQL into SQLite SQL. The text is split into tokens, and statements that need more
 * than rewriting are picked out by their leading words. SELECT … INTO, INSERT INTO, ALTER TABLE …
 * DROP and CREATE or DROP INDEX each become a JetStatement naming their table, files or columns.
 * Everything else is rendered token by token, and a simple one-table select has its base table
 * noted. Rendering quotes names, maps Jet spellings to SQLite ones and adds TextCollation after
 * comparison left sides and ORDER BY terms. ParseJet keeps recent translations per thread.
 */
#include "platform/dao/jet_sql.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <unordered_map>

#include "platform/dao/dao_error.h"
#include "platform/dao/sql_quote.h"

namespace vb::dao {

// Jet names an index within its table; SQLite within the file.
std::string IndexName(const std::string& table, const std::string& index) { return table + ":" + index; }

namespace {

// Word is any bare word (keyword, name or function), Name a bracketed name, Text a string in
// either quote, and Param a '?'.
struct Token {
  enum Kind { Word, Name, Text, Number, Param, Symbol };
  Kind kind;
  std::string text;  // Name and Text unquoted
};

using Tokens = std::vector<Token>;

std::string Upper(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return s;
}

// Bytes from 0x80 up count as letters, so UTF-8 names stay one word; '$' may continue a word but
// not start one.
bool IsWordStart(unsigned char c) { return std::isalpha(c) || c == '_' || c >= 0x80; }
bool IsWordChar(unsigned char c) { return IsWordStart(c) || std::isdigit(c) || c == '$'; }

[[noreturn]] void Syntax(const std::string& near) { Throw(err::SyntaxError, near); }

// Reads a quoted run from `i` (at the opening character); the closing character doubled stands for itself.
std::string Quoted(const std::string& sql, std::size_t& i, char close) {
  // With close ']', the input [a]]b] gives a]b and leaves i just past the last ']'. Reaching the
  // end with no closing character is a syntax error.
  std::string out;
  for (++i; i < sql.size(); ++i) {
    if (sql[i] != close) {
      out += sql[i];
    } else if (i + 1 < sql.size() && sql[i + 1] == close) {
      out += close;
      ++i;
    } else {
      ++i;
      return out;
    }
  }
  Syntax(sql);
}

Tokens Tokenize(const std::string& sql) {
  Tokens tokens;
  std::size_t i = 0;
  while (i < sql.size()) {
    const unsigned char c = static_cast<unsigned char>(sql[i]);
    if (std::isspace(c)) {
      ++i;
    } else if (c == '[') {
      tokens.push_back({Token::Name, Quoted(sql, i, ']')});
    } else if (c == '\'' || c == '"') {
      // A double-quoted run is a string, not a name.
      tokens.push_back({Token::Text, Quoted(sql, i, static_cast<char>(c))});
    } else if (std::isdigit(c) || (c == '.' && i + 1 < sql.size() && std::isdigit(static_cast<unsigned char>(sql[i + 1])))) {
      const std::size_t start = i;
      while (i < sql.size() && (std::isalnum(static_cast<unsigned char>(sql[i])) || sql[i] == '.')) ++i;
      tokens.push_back({Token::Number, sql.substr(start, i - start)});
    } else if (IsWordStart(c)) {
      const std::size_t start = i;
      while (i < sql.size() && IsWordChar(static_cast<unsigned char>(sql[i]))) ++i;
      tokens.push_back({Token::Word, sql.substr(start, i - start)});
    } else if (c == '?') {
      tokens.push_back({Token::Param, "?"});
      ++i;
    } else {
      // Each two-character operator is tried in turn; any other character, ';' included, becomes a
      // one-character symbol.
      static const char* pairs[] = {"<>", "<=", ">=", "||", "!="};
      std::string symbol(1, static_cast<char>(c));
      for (const char* pair : pairs)
        if (sql.compare(i, 2, pair) == 0) symbol = pair;
      i += symbol.size();
      tokens.push_back({Token::Symbol, symbol});
    }
  }
  while (!tokens.empty() && tokens.back().kind == Token::Symbol && tokens.back().text == ";") tokens.pop_back();
  // Trailing semicolons were dropped, so one still present means a second statement and fails.
  for (const Token& t : tokens)
    if (t.kind == Token::Symbol && t.text == ";") Throw(err::TrailingCharacters);
  return tokens;
}

bool IsKeyword(const std::string& word) {
  // Words in this set are never quoted, and IsName refuses them as names. TRUE and FALSE are not
  // here; Render turns them into 1 and 0.
  static const std::set<std::string> keywords = {
      "ADD",    "ALL",    "ALTER",   "AND",   "AS",     "ASC",    "BETWEEN", "BY",     "CASE",  "COLUMN",
      "COLLATE", "CREATE", "DELETE", "DESC", "ESCAPE", "LIMIT", "OFFSET",    "DISTINCT", "DROP", "ELSE",  "END",     "EXISTS", "FROM",  "GROUP",
      "HAVING", "IN",     "INDEX",   "INNER", "INSERT", "INTO",   "IS",      "JOIN",   "LEFT",  "LIKE",
      "NOT",    "NULL",   "ON",      "OR",    "ORDER",  "OUTER",  "RIGHT",   "SELECT", "SET",   "TABLE",
      "THEN",   "UNION",  "UNIQUE",  "UPDATE", "VALUES", "WHEN",  "WHERE"};
  return keywords.count(Upper(word)) > 0;
}

// Matches a word token in any letter case; an index past the end gives false, so callers may look
// ahead without bounds checks.
bool Is(const Tokens& t, std::size_t i, const char* word) {
  return i < t.size() && t[i].kind == Token::Word && Upper(t[i].text) == word;
}
bool IsSymbol(const Tokens& t, std::size_t i, const char* symbol) {
  return i < t.size() && t[i].kind == Token::Symbol && t[i].text == symbol;
}
bool IsName(const Tokens& t, std::size_t i) {
  return i < t.size() && (t[i].kind == Token::Name || (t[i].kind == Token::Word && !IsKeyword(t[i].text)));
}

// Fails naming the token found there, or "end of statement" past the end.
std::string NameAt(const Tokens& t, std::size_t i) {
  if (!IsName(t, i)) Syntax(i < t.size() ? t[i].text : "end of statement");
  return t[i].text;
}

bool IsComparison(const Tokens& t, std::size_t i) {
  static const std::set<std::string> comparisons = {"=", "<>", "!=", "<", ">", "<=", ">="};
  return i < t.size() && t[i].kind == Token::Symbol && comparisons.count(t[i].text) > 0;
}

// The tokens after which TextCollation goes: the end of the left side of every comparison but an UPDATE's
// assignments, and the end of every ORDER BY term. A postfix COLLATE binds to what stands right before it.
std::vector<bool> TextOrderMarks(const Tokens& t) {
  // marks[i] set means COLLATE follows token i. Only statements starting with SELECT, UPDATE,
  // DELETE or INSERT get any marks.
  std::vector<bool> marks(t.size(), false);
  if (!(Is(t, 0, "SELECT") || Is(t, 0, "UPDATE") || Is(t, 0, "DELETE") || Is(t, 0, "INSERT"))) return marks;
  int depth = 0;
  bool inSet = false;
  std::vector<int> orderBy;  // the depths at which an ORDER BY list is open
  auto endTerm = [&](std::size_t i) {
    if (i > 0 && !Is(t, i - 1, "ASC") && !Is(t, i - 1, "DESC")) marks[i - 1] = true;
  };
  for (std::size_t i = 0; i < t.size(); ++i) {
    // An ORDER BY term ends at a comma, ASC, DESC, LIMIT, UNION, the ')' closing its level, or the
    // statement's end. For "ORDER BY a, b DESC", the ',' marks a, DESC marks b, and the end marks
    // nothing because DESC is never marked.
    const bool ordering = !orderBy.empty() && orderBy.back() == depth;
    if (IsSymbol(t, i, "(")) {
      ++depth;
    } else if (IsSymbol(t, i, ")")) {
      // A ')' at the list's own depth closes a subquery's ORDER BY.
      if (ordering) endTerm(i), orderBy.pop_back();
      --depth;
    } else if (Is(t, i, "ORDER") && Is(t, i + 1, "BY")) {
      orderBy.push_back(depth);
      ++i;
    } else if (ordering && (IsSymbol(t, i, ",") || Is(t, i, "ASC") || Is(t, i, "DESC"))) {
      endTerm(i);
    } else if (ordering && (Is(t, i, "LIMIT") || Is(t, i, "UNION"))) {
      endTerm(i);
      orderBy.pop_back();
    } else if (depth == 0 && (Is(t, i, "SET") || Is(t, i, "WHERE"))) {
      // SET starts an UPDATE's assignments and WHERE ends them, at top level only.
      inSet = Is(t, i, "SET");
    } else if (IsComparison(t, i) && i > 0) {
      // A name right after SET or after a comma in the SET list is an assignment target, so its
      // '=' is not treated as a comparison.
      const bool assignment = inSet && depth == 0 && IsName(t, i - 1) && i >= 2 &&
                              (Is(t, i - 2, "SET") || IsSymbol(t, i - 2, ","));
      // For WHERE a = 'x', token a is marked and renders with COLLATE before the '='.
      if (!assignment) marks[i - 1] = true;
    }
  }
  // An ORDER BY still open at the end ends with the last token.
  if (!orderBy.empty()) endTerm(t.size());
  return marks;
}

std::string Render(const Tokens& t, std::size_t from, std::size_t to) {
  // Marks come from the whole token list, not the slice, so a term keeps the mark it has in the
  // full statement.
  const std::vector<bool> collateAfter = TextOrderMarks(t);
  std::string out;
  for (std::size_t i = from; i < to && i < t.size(); ++i) {
    const Token& token = t[i];
    std::string piece = token.text;
    // A word followed by '(' is a function call and keeps its spelling unquoted.
    const bool call = IsSymbol(t, i + 1, "(");
    switch (token.kind) {
      case Token::Name: piece = QuoteIdent(token.text); break;
      case Token::Text: piece = QuoteString(token.text); break;
      case Token::Word:
        if (Upper(token.text) == "TRUE") piece = "1";
        else if (Upper(token.text) == "FALSE") piece = "0";
        else if (!IsKeyword(token.text) && !call) piece = QuoteIdent(token.text);
        break;
      case Token::Symbol:
        // Jet's & concatenation becomes SQLite's ||.
        if (token.text == "&") piece = "||";
        break;
      case Token::Number:
      case Token::Param: break;
    }
    // Tokens are joined by single spaces, so the input's spacing is not kept.
    if (!out.empty()) out += ' ';
    out += piece;
    if (collateAfter[i]) out += std::string(" COLLATE ") + TextCollation;
  }
  return out;
}

// Takes "IN 'file'" out of the tokens at `at`, returning the file; "" when there is none.
std::string TakeFile(Tokens& t, std::size_t at) {
  // Only quoted text after IN counts as a file, so an IN (…) list is left alone.
  if (!Is(t, at, "IN") || at + 1 >= t.size() || t[at + 1].kind != Token::Text) return {};
  std::string file = t[at + 1].text;
  t.erase(t.begin() + static_cast<long>(at), t.begin() + static_cast<long>(at) + 2);
  return file;
}

// "FROM name IN 'file'": the source lies in another file.
std::string TakeSourceFile(Tokens& t) {
  // The first FROM followed by a name decides; if no file follows it, none is taken.
  for (std::size_t i = 0; i + 2 < t.size(); ++i)
    if (Is(t, i, "FROM") && IsName(t, i + 1)) return TakeFile(t, i + 2);
  return {};
}

// The one table of "SELECT … FROM table [WHERE …] [ORDER BY …]" without aggregates, grouping or joins.
std::string BaseTable(const Tokens& t) {
  // An empty result means the select is not tied to one table. DISTINCT, an aggregate call, GROUP,
  // JOIN or UNION anywhere rules it out, as does anything after the table other than WHERE or
  // ORDER.
  if (!Is(t, 0, "SELECT") || Is(t, 1, "DISTINCT")) return {};
  std::size_t from = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Token::Word && IsSymbol(t, i + 1, "(")) {
      static const std::set<std::string> aggregates = {"SUM", "MAX", "MIN", "COUNT", "AVG"};
      if (aggregates.count(Upper(t[i].text))) return {};
    }
    if (Is(t, i, "GROUP") || Is(t, i, "JOIN") || Is(t, i, "UNION")) return {};
    if (Is(t, i, "FROM") && !from) from = i;
  }
  if (!from || !IsName(t, from + 1)) return {};
  const std::size_t after = from + 2;
  if (after < t.size() && !Is(t, after, "WHERE") && !Is(t, after, "ORDER")) return {};
  return t[from + 1].text;
}

JetStatement SelectInto(Tokens t, std::size_t into) {
  JetStatement s;
  s.kind = JetStatement::SelectInto;
  // INTO and its target are removed, so the rest renders as a plain SELECT. For "SELECT * INTO b
  // IN 'x.mdb' FROM a", table is b, targetFile is x.mdb, and sql is the select from a.
  s.table = NameAt(t, into + 1);
  t.erase(t.begin() + static_cast<long>(into), t.begin() + static_cast<long>(into) + 2);
  s.targetFile = TakeFile(t, into);
  s.sourceFile = TakeSourceFile(t);
  s.sql = Render(t, 0, t.size());
  return s;
}

JetStatement InsertInto(Tokens t) {
  JetStatement s;
  s.kind = JetStatement::InsertInto;
  // Token 2 is the target. Removing an IN 'file' after it leaves a column list or the source at
  // index 3.
  s.table = NameAt(t, 2);
  s.targetFile = TakeFile(t, 3);
  std::size_t i = 3;
  if (IsSymbol(t, i, "(")) {
    for (++i; i < t.size() && !IsSymbol(t, i, ")"); ++i)
      if (!IsSymbol(t, i, ",")) s.columns.push_back(NameAt(t, i));
    // Steps past the ')'; min below keeps a list that never closes within bounds.
    ++i;
  }
  Tokens rest(t.begin() + static_cast<long>(std::min(i, t.size())), t.end());
  // Only what follows the column list is rendered, and it must begin with SELECT or VALUES.
  if (!Is(rest, 0, "SELECT") && !Is(rest, 0, "VALUES")) Syntax("INSERT INTO");
  s.sourceFile = TakeSourceFile(rest);
  s.sql = Render(rest, 0, rest.size());
  return s;
}

// CREATE [UNIQUE] INDEX name ON table (columns) and DROP INDEX name ON table, with the index named in its table.
bool IndexStatement(const Tokens& t, JetStatement& s) {
  const bool create = Is(t, 0, "CREATE");
  // at is the INDEX token's place, one further on when UNIQUE is given.
  const std::size_t at = create && Is(t, 1, "UNIQUE") ? 2 : 1;
  if (!(create || Is(t, 0, "DROP")) || !Is(t, at, "INDEX")) return false;
  const std::string index = NameAt(t, at + 1);
  if (!Is(t, at + 2, "ON")) Syntax(index);
  const std::string table = NameAt(t, at + 3);
  const std::string name = QuoteIdent(IndexName(table, index));
  // CREATE INDEX ix ON t (a) becomes CREATE INDEX, the quoted name t:ix, ON, the quoted t, and the
  // rendered column list. A DROP keeps only the name, with everything from ON onward dropped.
  s.sql = create ? Render(t, 0, at + 1) + " " + name + " ON " + QuoteIdent(table) + " " + Render(t, at + 4, t.size())
                 : "DROP INDEX " + name;
  return true;
}

JetStatement Translate(const std::string& sql) {
  Tokens t = Tokenize(sql);
  JetStatement s;
  if (t.empty()) Syntax(sql);
  if (Is(t, 0, "SELECT")) {
    int depth = 0;
    // Looks for a top-level INTO before the first top-level FROM; parentheses keep a subquery's
    // INTO from counting.
    for (std::size_t i = 1; i < t.size(); ++i) {
      if (IsSymbol(t, i, "(")) ++depth;
      if (IsSymbol(t, i, ")")) --depth;
      if (depth == 0 && Is(t, i, "INTO")) return SelectInto(t, i);
      if (depth == 0 && Is(t, i, "FROM")) break;
    }
  }
  if (Is(t, 0, "INSERT") && Is(t, 1, "INTO")) return InsertInto(t);
  // ALTER TABLE t DROP [COLUMN] c returns only the table and column, with no SQL.
  if (Is(t, 0, "ALTER") && Is(t, 1, "TABLE") && Is(t, 3, "DROP")) {
    s.kind = JetStatement::DropColumn;
    s.table = NameAt(t, 2);
    s.column = NameAt(t, Is(t, 4, "COLUMN") ? 5 : 4);
    return s;
  }
  if (IndexStatement(t, s)) return s;
  // Any other statement is rendered whole, after a FROM name IN 'file' is moved into sourceFile.
  s.sourceFile = TakeSourceFile(t);
  s.baseTable = BaseTable(t);
  s.sql = Render(t, 0, t.size());
  return s;
}

}  // namespace

// A save runs the same few statements hundreds of times: each is translated once. What cannot be read is not kept.
JetStatement ParseJet(const std::string& sql) {
  constexpr std::size_t KeptStatements = 256;
  thread_local std::unordered_map<std::string, JetStatement> translated;
  if (auto found = translated.find(sql); found != translated.end()) return found->second;
  // When 256 translations are held, the whole map is cleared rather than one entry evicted.
  if (translated.size() >= KeptStatements) translated.clear();
  // Translate throws before emplace runs, so a statement that fails is never stored.
  return translated.emplace(sql, Translate(sql)).first->second;
}

}  // namespace vb::dao
