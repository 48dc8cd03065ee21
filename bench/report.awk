# The table of scripts/bench, from the raw results of its programs: the native benchmarks'
# CSV files (Google Benchmark, with repetitions) as the files to read, the Wine host program's
# figures from OUT/NAME.txt. A program of its own, so that nothing it says can end a shell
# quote around it; tests/CMakeLists.txt runs it on bench/sample.
#
# usage: awk -v out=RESULTS -v dll_bytes=N -v cycles=N -v corpus=tests/data/patterns/hostile.txt \
#            -f bench/report.awk RESULTS/query_bench.csv RESULTS/selection_bench.csv \
#            RESULTS/hostile_bench.csv RESULTS/shortcut_bench.csv
function ns(value, unit) {
  return value * (unit == "ms" ? 1e6 : unit == "us" ? 1e3 : unit == "s" ? 1e9 : 1)
}
# Median CPU time of each native benchmark, in ns, by program and name.
FNR == 1 { split(FILENAME, parts, "/"); program = parts[length(parts)]; sub(/\.csv$/, "", program) }
/^"/ {
  split($0, field, ",")
  name = field[1]; gsub(/"/, "", name)
  if (name !~ /_median$/) next
  sub(/_median$/, "", name)
  time[program, name] = ns(field[4], field[5])
}
function t(program, name) {
  if (!((program, name) in time)) return -1
  return time[program, name]
}
function human(nanoseconds) {
  if (nanoseconds < 0 || nanoseconds == "") return "n/a"
  if (nanoseconds < 1e3) return sprintf("%.0f ns", nanoseconds)
  if (nanoseconds < 1e6) return sprintf("%.1f us", nanoseconds / 1e3)
  if (nanoseconds < 1e9) return sprintf("%.2f ms", nanoseconds / 1e6)
  return sprintf("%.2f s", nanoseconds / 1e9)
}
function rate(nanoseconds) { return nanoseconds <= 0 ? "n/a" : sprintf("%.2f GB/s", 1048576 / nanoseconds) }
function times(a, b) { return (a > 0 && b > 0) ? sprintf("%.1fx", a / b) : "n/a" }
function row(figure, measured, reference, referenceValue, ratio, goal, verdict) {
  printf "| %s | %s | %s | %s | %s | %s | %s |\n", figure, measured, reference, referenceValue, ratio, goal, verdict
}
# Field `field` (2 = the value, or the median; 3 = the mean) of the line KEY of the Wine
# program output NAME; "" when absent.
function wine(name, key, field,    file, line, parts, value) {
  file = out "/" name ".txt"; value = ""
  while ((getline line < file) > 0) { split(line, parts, " "); if (parts[1] == key) { value = parts[field]; break } }
  close(file)
  return value
}
# A timed Wine figure (microseconds) as "median (mean ...)".
function timed(name, key,    median, mean) {
  median = wine(name, key, 2); mean = wine(name, key, 3)
  if (median == "") return "did not run"
  return human(median * 1e3) " (mean " human(mean * 1e3) ")"
}
function ratioOf(nameA, keyA, nameB, keyB) { return times(wine(nameA, keyA, 2) + 0, wine(nameB, keyB, 2) + 0) }
function growth(name, what, moment) { return wine(name, what "_" moment "_kib", 2) - wine(name, what "_before_kib", 2) }
END {
  print "| figure | measured | reference, same run | reference | ratio | goal | met |"
  print "|---|---|---|---|---|---|---|"

  # Under Wine: the DLL as the host uses it.
  split("1024 1048576 16777216", sizes, " "); split("1 KiB|1 MiB|16 MiB", sizeNames, "|")
  for (i = 1; i <= 3; ++i) {
    key = sizes[i]
    menu = wine("menu", "menu_" key, 2) + 0; copies = wine("menu", "copies_" key, 2) + 0
    goal = i == 1 ? "report" : "<= 3x"
    met = i == 1 || menu <= 0 || copies <= 0 ? "" : (menu <= 3 * copies ? "yes" : "no")
    row(sprintf("Wine: menu of 20 entries, CTRLMENU on, %s selected (%s of 20 enabled)", sizeNames[i],
                wine("menu", "enabled_" key, 2)),
        timed("menu", "menu_" key), "copying the selection 20 times", timed("menu", "copies_" key),
        times(menu, copies), goal, met)
    # What a reading costs before the plug-in does anything with it: a new block of the
    # selection's size, cleared, for each item, and the copy into it.
    row(sprintf("Wine: the same menu, %s selected", sizeNames[i]), timed("menu", "menu_" key),
        "20 copies, each into a new block cleared first", timed("menu", "fresh_" key),
        ratioOf("menu", "menu_" key, "menu", "fresh_" key), "report", "")
  }
  row(sprintf("Wine: `Init` on 500 entries (%.0f KiB file)", wine("init", "configuration_bytes", 2) / 1024),
      timed("init", "init_us"), "reading that file into memory once", timed("init", "read_us"),
      sprintf("%.0fx", wine("init", "read_us", 2) > 0 ? wine("init", "init_us", 2) / wine("init", "read_us", 2) : 0),
      "report", "")
  row("Wine: `Init` on 500 entries, the same samples", timed("init", "init_us"),
      sprintf("each of its %d keys read once with `GetPrivateProfileStringA`", wine("init", "configuration_keys", 2)),
      timed("init", "profile_us"), ratioOf("init", "init_us", "init", "profile_us"), "report", "")
  row("Wine: load + `Init` (sample configuration) + unload", timed("load_quickseek", "cycle_us"),
      "an empty DLL of ours, the same way", timed("load_empty", "cycle_us"),
      ratioOf("load_quickseek", "cycle_us", "load_empty", "cycle_us"), "report", "")
  row("Wine: load + unload without `Init`", timed("load_quickseek_no_init", "cycle_us"), "the empty DLL",
      timed("load_empty", "cycle_us"), ratioOf("load_quickseek_no_init", "cycle_us", "load_empty", "cycle_us"),
      "report", "")
  row("Wine: the first load + `Init` + unload", human(wine("load_quickseek", "first_us", 2) * 1e3), "the empty DLL",
      human(wine("load_empty", "first_us", 2) * 1e3), ratioOf("load_quickseek", "first_us", "load_empty", "first_us"),
      "report", "")
  row("Wine: growth while loaded, after `Init`: private memory / working set",
      growth("load_quickseek", "private", "loaded") " / " growth("load_quickseek", "working_set", "loaded") " KiB",
      "the empty DLL",
      growth("load_empty", "private", "loaded") " / " growth("load_empty", "working_set", "loaded") " KiB",
      "", "report", "")
  row(sprintf("Wine: growth after %d cycles: private memory / working set", cycles),
      growth("load_quickseek", "private", "after") " / " growth("load_quickseek", "working_set", "after") " KiB",
      "the empty DLL",
      growth("load_empty", "private", "after") " / " growth("load_empty", "working_set", "after") " KiB",
      "", "report", "")
  row("`Quickseek.dll`, stripped", sprintf("%.0f KiB", dll_bytes / 1024), "", "", "", "<= 512 KiB",
      dll_bytes <= 512 * 1024 ? "yes" : "no")

  # Native: the units no export reaches alone.
  copy = t("query_bench", "BM_Memcpy/1048576")
  split("UrlEncode Cp1252ToUtf8 TrimSpaces", encoders, " ")
  for (i = 1; i <= 3; ++i) {
    value = t("query_bench", "BM_" encoders[i] "/1048576")
    row("native: `" encoders[i] "`, 1 MiB", rate(value), "`memcpy`, 1 MiB", rate(copy),
        (value > 0 && copy > 0) ? sprintf("%.3f of memcpy", copy / value) : "n/a", "report", "")
  }
  scan = t("selection_bench", "BM_MemchrScan")
  split("a literal (needle)|anchored: the sample ISBN pattern|(?i) alternation of 10 words", kinds, "|")
  for (i = 0; i <= 2; ++i) {
    value = t("selection_bench", "BM_SelectionMatches/pattern:" i)
    row("native: `SelectionMatches`, 1 MiB, " kinds[i + 1], human(value), "`memchr` over the 1 MiB", human(scan),
        times(value, scan), i < 2 ? "<= 3x" : "report", i < 2 ? (value > 0 && value <= 3 * scan ? "yes" : "no") : "")
  }
  # The patterns of the corpus by case number: its lines that are not comments, in order.
  n = -1
  while ((getline line < corpus) > 0) {
    if (line == "" || line ~ /^#/) continue
    split(line, fields, "\t"); hostilePattern[++n] = fields[1]
  }
  close(corpus)
  # The worst of all the cases, and of those with a back-reference (a backslash and a digit
  # from 1), each as a ratio to the literal on the same text.
  hostileCount = 0
  for (key in time) {
    split(key, k, SUBSEP)
    if (k[1] != "hostile_bench" || k[2] !~ /^BM_Hostile\/case:/) continue
    number = k[2]; sub(/.*case:/, "", number)
    literal = t("hostile_bench", "BM_HostileLiteral/case:" number)
    if (literal <= 0) continue
    ++hostileCount
    kind = hostilePattern[number] ~ /\\[1-9]/ ? "backreference" : ""
    for (each = 0; each < 2; ++each) {
      which = each == 0 ? "all" : kind
      if (which == "") continue
      if (time[key] / literal > worst[which]) {
        worst[which] = time[key] / literal; worstPattern[which] = hostilePattern[number]
        worstTime[which] = time[key]; worstLiteral[which] = literal
      }
    }
  }
  for (which in worstPattern) gsub(/\|/, "\\|", worstPattern[which])  # a bar inside a table cell of Markdown
  row(sprintf("native: worst of %d hostile patterns on 64 KiB: `%s`", hostileCount, worstPattern["all"]),
      human(worstTime["all"]), "the literal on the same text", human(worstLiteral["all"]), sprintf("%.1fx", worst["all"]),
      "<= 50x", worst["all"] <= 50 ? "yes" : "no")
  # Back-references: a search kept within its work bound, which grows with the text.
  row(sprintf("native: worst hostile pattern with a back-reference on 64 KiB: `%s`", worstPattern["backreference"]),
      human(worstTime["backreference"]), "the literal on the same text", human(worstLiteral["backreference"]),
      sprintf("%.1fx", worst["backreference"]), "report", "")
  parse = t("shortcut_bench", "BM_ParseShortcut")
  format = t("shortcut_bench", "BM_FormatShortcut")
  row("native: `ParseShortcut(\"Maj+Ctrl+Alt+F12\")`", human(parse), "one `FormatShortcut`", human(format),
      times(parse, format), "report", "")
}
