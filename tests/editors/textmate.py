"""A TextMate grammar applied by the rules the format documents, enough for
the grammars of editors/: match and begin/end rules, captures (with patterns
of their own), includes from the repository. On each line the rule whose
pattern matches first wins, the end pattern before the others at the same
place; lines are matched with their line feed, as VS Code matches them."""
import re


class Grammar:
    def __init__(self, grammar):
        self.repository = grammar.get("repository", {})
        self.top = {"patterns": grammar["patterns"]}
        self.compiled = {}

    def regex(self, pattern):
        if pattern not in self.compiled:
            self.compiled[pattern] = re.compile(pattern)
        return self.compiled[pattern]

    def rules(self, patterns):
        for rule in patterns:
            if "include" in rule:
                included = self.repository[rule["include"].lstrip("#")]
                if "match" in included or "begin" in included:
                    yield included
                else:
                    yield from self.rules(included["patterns"])
            else:
                yield rule

    def paint(self, scopes, match, captures, offset=0):
        for group, capture in captures.items():
            start, end = match.span(int(group))
            if start < 0:
                continue
            if "name" in capture:
                for i in range(start, end):
                    scopes[offset + i] = capture["name"]
            if "patterns" in capture:
                inner = self.tokenize_text(match.group(int(group)), capture["patterns"])
                for i, scope in enumerate(inner):
                    if scope:
                        scopes[offset + start + i] = scope

    def tokenize_text(self, text, patterns):
        """The scopes of a piece of a line, by match rules alone."""
        scopes = [None] * len(text)
        position = 0
        while position < len(text):
            best = None
            for rule in self.rules(patterns):
                found = self.regex(rule["match"]).search(text, position)
                if found and (best is None or found.start() < best[1].start()):
                    best = (rule, found)
            if not best:
                break
            rule, found = best
            for i in range(found.start(), found.end()):
                scopes[i] = rule.get("name")
            self.paint(scopes, found, rule.get("captures", {}))
            position = max(found.end(), position + 1)
        return scopes

    def tokenize(self, lines):
        """The innermost scope of each character of each line (None for none)."""
        stack = [self.top]
        result = []
        for line in lines:
            text = line + "\n"
            scopes = [None] * len(text)
            position = 0
            while position <= len(line):
                rule = stack[-1]
                best = None
                if "end" in rule:
                    found = self.regex(rule["end"]).search(text, position)
                    if found:
                        best = ("end", rule, found)
                for candidate in self.rules(rule.get("patterns", [])):
                    found = self.regex(candidate.get("match") or candidate["begin"]).search(text, position)
                    if found and (best is None or found.start() < best[2].start()):
                        best = ("rule", candidate, found)
                if not best:
                    break
                kind, chosen, found = best
                if kind == "end":
                    self.paint(scopes, found, chosen.get("endCaptures", chosen.get("captures", {})))
                    stack.pop()
                elif "match" in chosen:
                    for i in range(found.start(), found.end()):
                        scopes[i] = chosen.get("name")
                    self.paint(scopes, found, chosen.get("captures", {}))
                else:
                    self.paint(scopes, found, chosen.get("beginCaptures", chosen.get("captures", {})))
                    stack.append(chosen)
                moved = found.end() > position or kind == "end" or "begin" in chosen
                position = found.end() if moved else position + 1
                if found.end() == found.start() and kind == "end" and position >= len(line):
                    break
            result.append(scopes[:len(line)])
        return result
