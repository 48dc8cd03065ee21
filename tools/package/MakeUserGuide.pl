#!/usr/bin/perl
# Writes the package's README.txt: the user guide, then the configuration reference taken from
# the project README's "Configuration" section (up to its "Checking a configuration" part,
# which the guide tells in Windows terms), turned from Markdown into plain text for Notepad:
# UTF-8 with a byte order mark, Windows line ends, tables as aligned columns. One source for
# the reference: the README.
#   usage: perl MakeUserGuide.pl GUIDE.txt README.md OUTPUT.txt
use strict;
use warnings;

my ($guide_file, $readme_file, $output_file) = @ARGV;
die "usage: perl MakeUserGuide.pl GUIDE.txt README.md OUTPUT.txt\n" unless defined $output_file;

my $width = 90;  # wider tables wrap their widest columns

sub read_lines {
    my ($file) = @_;
    open(my $in, '<:raw', $file) or die "cannot read $file: $!\n";
    my @lines = map { s/\r?\n\z//r } <$in>;
    close $in;
    return @lines;
}

# Inline Markdown to text. A code span keeps its characters (in quotes when it holds no letter
# or digit, so that a lone ";" or "+" still stands out); an italic word written against code
# is a placeholder, <place>; other ** and * emphasis goes.
sub inline {
    my ($text) = @_;
    $text =~ s/`([^`]*)`\*([^*]+)\*`([^`]*)`/`$1<$2>$3`/g;
    my @parts = split /(`[^`]*`)/, $text;
    for my $part (@parts) {
        if ($part =~ /\A`(.*)`\z/s) {
            my $code = $1;
            $part = $code =~ /[[:alnum:]]/ ? $code : "\"$code\"";
        } else {
            $part =~ s/\*\*([^*]+)\*\*/$1/g;
            $part =~ s/(?<![\w*])\*([^*\s][^*]*?)\*(?![\w*])/$1/g;
        }
        $part =~ s/\\\|/|/g;
    }
    return join '', @parts;
}

# Characters, not bytes, for the columns' widths.
sub length_of {
    my ($text) = @_;
    my $count = () = $text =~ /[\x00-\x7F\xC0-\xFF]/g;
    return $count;
}

sub wrap {
    my ($text, $limit) = @_;
    my @lines;
    my $line = '';
    for my $word (split / /, $text) {
        if ($line ne '' && length_of("$line $word") > $limit) {
            push @lines, $line;
            $line = $word;
        } else {
            $line = $line eq '' ? $word : "$line $word";
        }
    }
    push @lines, $line;
    return @lines;
}

sub table {
    my (@rows) = @_;
    my @cells;
    for my $row (@rows) {
        next if $row =~ /\A\|[\s|:-]+\|\s*\z/;  # the line under the header
        my $inner = $row =~ s/\A\s*\|//r;
        $inner =~ s/\|\s*\z//;
        my @fields = map { inline(s/\A\s+|\s+\z//gr) } split /(?<!\\)\|/, $inner;
        push @cells, \@fields;
    }
    my $columns = 0;
    for my $row (@cells) { $columns = @$row if @$row > $columns }
    my @widths = (0) x $columns;
    for my $row (@cells) {
        for my $i (0 .. $#$row) { $widths[$i] = length_of($row->[$i]) if length_of($row->[$i]) > $widths[$i] }
    }
    # Too wide: the widest column gives way, one character at a time, down to 12.
    my $total = sub { my $sum = 2 * ($columns - 1); $sum += $_ for @widths; $sum };
    while ($total->() > $width) {
        my ($widest) = sort { $widths[$b] <=> $widths[$a] } 0 .. $columns - 1;
        last if $widths[$widest] <= 12;
        --$widths[$widest];
    }
    my @out;
    for my $r (0 .. $#cells) {
        my @wrapped = map { [wrap($cells[$r][$_] // '', $widths[$_])] } 0 .. $columns - 1;
        my $height = 0;
        for my $cell (@wrapped) { $height = @$cell if @$cell > $height }
        for my $k (0 .. $height - 1) {
            my $line = '';
            for my $i (0 .. $columns - 1) {
                my $text = $wrapped[$i][$k] // '';
                $line .= $text . ($i < $columns - 1 ? ' ' x ($widths[$i] - length_of($text) + 2) : '');
            }
            push @out, "  " . ($line =~ s/\s+\z//r);
        }
        if ($r == 0) {
            my $rule = join '  ', map { '-' x $_ } @widths;
            push @out, "  $rule";
        }
    }
    return @out;
}

my @readme = read_lines($readme_file);
my ($start) = grep { $readme[$_] =~ /\A## Configuration\s*\z/ } 0 .. $#readme;
die "$readme_file has no \"## Configuration\" section\n" unless defined $start;
my $end = $start + 1;
$end++ while $end <= $#readme && $readme[$end] !~ /\A##\s/ && $readme[$end] !~ /\A### Checking a configuration/;

my @reference;
my $in_code = 0;
for (my $i = $start + 1; $i < $end; ++$i) {
    my $line = $readme[$i];
    if ($line =~ /\A```/) {
        $in_code = !$in_code;
        next;
    }
    if ($in_code) {
        push @reference, "    $line";
    } elsif ($line =~ /\A### (.*)/) {
        my $title = inline($1);
        push @reference, $title, '-' x length_of($title);
    } elsif ($line =~ /\A\s*\|/) {
        my @rows = ($line);
        push @rows, $readme[++$i] while $i + 1 < $end && $readme[$i + 1] =~ /\A\s*\|/;
        push @reference, table(@rows);
    } else {
        push @reference, inline($line);
    }
}
# No blank lines at the end, none doubled.
my @tidy;
for my $line (@reference) {
    next if $line eq '' && (!@tidy || $tidy[-1] eq '');
    push @tidy, $line;
}
pop @tidy while @tidy && $tidy[-1] eq '';

my $title = 'Configuration reference';
my @output = (read_lines($guide_file), '', '', $title, '=' x length($title), '', @tidy, '');
open(my $out, '>:raw', $output_file) or die "cannot write $output_file: $!\n";
print $out "\xEF\xBB\xBF", join("\r\n", @output);
close $out;
