// The text of the user guide. Chapter bodies use the light form described
// with GuideChapter; the layout into list lines is done in UserGuide.cpp.
// A body never names another chapter by its number and title together, since
// those texts are what the ReadMe menu looks for.
#include "help/UserGuide.h"

namespace dorkat {

namespace {

// Introduces the terms that the later chapters use: Sys Id, membership number, void slot, and
// 999999 for a player without a membership number. The raw string has ~ as its delimiter, so a
// body may hold quotes, backslashes and even a closing bracket followed by a quote; only bracket,
// tilde and quote together end it. The line break after the opening bracket belongs to the string,
// so each body starts with an empty line. Limits given here return elsewhere and must agree: 1998
// players, 23 and 9 characters in kPlayerDatabase, 30 characters in kSetup, the year 1996 in
// kControlCentre.
const char* const kIntroduction = R"~(
The Dorkat Ranking System keeps the ratings and the ranking list of the
players of a games store or club, for a game played one against one. A game
between two players is called a duel. The program holds the database of
players, records every rating adjusting result, calculates Elo-style ratings
month by month for the current rating year, and shows and prints the ranking
list, the master lists and the rating history of every player.

Results come into the system in four ways:
- typed in, or picked with the mouse, in the Control Centre (Edit menu);
- imported from a comma-delimited text file, also in the Control Centre;
- from the tournament result files of the ZEP program, the Swiss-pairing
  program that runs the store's larger tournaments;
- from the program's own small tournament module (Perform menu), which runs
  round-robin groups of 8 to 48 players followed by a playoff of 4 or 8.

The ZEP program is a companion program of its own; this program only
exchanges files with it, in the same data folder. Used together they give
these extra features: the players pre-registered for a ZEP tournament are
exported with their ratings (Edit menu, Swiss Tournament); a finished ZEP
tournament is added to the ratings in one step, its membership numbers are
turned into Sys Ids, and players who are not yet in the database can be added
to it on the spot (Control Centre, Add Tournament).

Number systems. Every player has two numbers:
- The Sys Id (system id) is the player's number in this database: 1 for the
  first player entered, 2 for the second, and so on. It is given by the
  program and never changes. A deleted player keeps his Sys Id; it becomes
  free for a new player only after the New Year conversion or the change of
  all ratings to the default, which turn deleted players into void slots.
- The membership number is the player's number with the sanctioning body:
  5 to 8 characters. A player without one is stored with 999999, which
  means "no membership number". Results may name a player by either number;
  the program turns membership numbers into Sys Ids where it can.

Limitations:
- Maximum 1998 registered players
- Maximum 16350 match results in each imported file
- Maximum 32767 rating adjusting match results per month
- A small tournament takes 8 to 48 players, in 2 to 8 groups of 4 to 6
- A player name is at most 23 characters, the Info text at most 9, the
  name of the ranking list at most 30
- Results typed in the Control Centre may be dated from the year before the
  rating year up to today, never before 1996; imported results must lie in
  the rating year

Back-up. All data lives in plain text files in one data folder (see the
chapter "Files and Directories"). To back up, close the program and copy the
whole folder to another disk or a memory stick; to restore, copy it back.
Take a back-up before the New Year conversion, before changing all ratings to
the default, and before a roll-back of the rating year. The program makes
some copies of its own, all in the data folder: the New Year conversion
keeps the old file of players as player plus the old year plus .kvl (for
example player2025.kvl); the change of all ratings to the default keeps the
old files under the same names ending in .old (player2025.old,
ratstat2025.old, zepr2025.old, rs202503.old and orank.old).

Every file is replaced in one step when it is saved: a power cut or a full
disk leaves the old file or the new one, never half of each.
)~";

// Describes a run as a replay from stored start ratings, which is why the text can promise the
// same ratings from a second run. With start month 4 each player begins at the rating stored for
// the end of month 3, or at his Rating primo when none is stored, and the counts of wins, draws
// and losses cover month 4 onwards only. The share reported divides the calculations by twice the
// results found: 10 results, 9 with both players known and 1 with neither, give 18 / 20, or 90
// percent. The formulas stand in kCalculateRatings, so a change of method touches both chapters.
const char* const kCalculationMethod = R"~(
Ratings are not changed while results are entered. They are calculated when
you press Calculate in the Calculate ratings window (Perform menu), or run
dorkat calculate from a terminal. A calculation always starts from stored
start ratings and replays every stored result of the months it covers, so
running it twice in a row gives the same ratings, and a result entered late,
or corrected, is simply taken into account by the next run.

Full year. With From month 1 (the box Full year ticked) every player starts
from his Rating primo, the start rating of the rating year (the default first
rating when he has none), and the results of January up to the last month
are replayed.

Start month. Later in the year you may start from a later month M. Every
player then starts from his rating at the end of month M-1 as stored by an
earlier run (from his Rating primo when no value is stored), and only the
months from M on are replayed. The stored month-end ratings of the months
before M are left as they are. Use a start month only when the months before
it have been calculated and no result of them has changed since; when in
doubt, calculate the full year.

The last month is fixed: it is the current month, or December when the
rating year has ended. Results in the month files dated later than today
are left out; they count once their day has come.

Which results count:
- every result in the month files of the rating year (results typed in the
  Control Centre and imported results);
- every result of the tournament files listed in the tournament register of
  the rating year, all counted in the month of the tournament's date. A
  listed file that has not been validated (it does not begin with the word
  kontrol) is not used: the program asks whether to go on without it or to
  stop the run.

Wins, draws and losses. A run counts every player's wins, draws and losses in
the months it covers and stores them with his rating; a run from a later
start month therefore stores the counts of those months only. The printed
ranking list adds the totals carried from earlier years, when the New Year
conversion carried them.

Acceptance rate. A result whose two players are both found in the database
gives two calculations, one for each player. A player who is not found (the
number 999999, a membership number that nobody has, or a Sys Id outside the
database) gets no adjustment, and his opponent is rated as if he had met a
player of the default first rating. A result in which neither player is
found, or in which both numbers denote the same player, is not used. The
report after the run gives the number of calculations, the number of
calculations per second, and the share of the filed results that was used:
calculations divided by twice the results found. When results could not be
used it also says how many; they are usually results typed with a wrong
number, which the chapter "Error Correction" explains how to find.
)~";

// Speaks of what the time grows with and gives no figures in seconds, so the text is not tied to
// one computer. Its statements lean on other chapters and have to change with them: sorting a
// month and working day by day is the monthly method of kCalculateRatings, the shorter run from a
// later month needs the stored month-end ratings explained in kCalculationMethod, and the two
// readings of a tournament file belong to Add Tournament in kControlCentre. Unlike most chapters
// it has neither list nor table, just paragraphs parted by empty lines.
const char* const kPerformance = R"~(
The calculation reads every result of the months it covers once, sorts each
month once and works through it day by day. The time it takes grows with the
number of results, not with the number of players: a month of many results
takes longer than a database of many players. The report after each run
tells how many calculations per second your computer made, including the
reading of the files and the saving of the database; the hourglass shows
while it works, and the window names the month being calculated.

Late in the year the option to start from a later month shortens the run
further, since only the months from the start month on are replayed.

Validation of a ZEP tournament file (Control Centre, Add Tournament) reads
the file once to look for players who are not in the database, and a second
time to rewrite it with Sys Ids; a tournament of a few hundred results takes
a moment. Counting the duels (Count Duels in Base) reads every result file of
the year up to the current month.

The lists are built from the database in memory and open at once; the
rating history fills its first rows first, so that the top of the grid shows
while the rest is filled.
)~";

// The table and the list below it name the values in the same order, and that order matters: the
// text says that Save checks from the top down and that the values above a refused one are already
// taken. Each group limit is compared with the value before it, so the defaults pass as 1600,
// 2099, 2399, and the constants pass as 32, 24, 16. For the default first rating, 1500 is
// accepted, 1450 asks, and 1399 or 1601 is refused. kCalculateRatings repeats these defaults in
// its formulas and builds its example on them, so both chapters change together.
const char* const kSetup = R"~(
The setup values govern the whole system. They are kept in the setup file
rfast.kvl and edited in File, Setup. When the program starts in a folder
without a setup file it asks to create one with the defaults below.

|  Value                   Default
|  Name of ranking list    The Best Ranking List
|  Rating Year             the calendar year in which the file was made
|  Default First Rating    1600
|  Win Expectancy Factor   400
|  Rating Group 1 Limit    2099
|  Rating Group 2 Limit    2399
|  Adjust Constant 1       32
|  Adjust Constant 2       24
|  Adjust Constant 3       16

Save checks the values from the top down and stops at the first value it
does not accept, with the cursor in that box; the values above it are
already taken. A box that does not hold a number is refused without a
message.
- Name of ranking list: up to 30 characters, printed as the title of the
  ranking list and the rating history.
- Rating Year: the year whose results are rated. Only the current and the
  last calendar year are accepted. A year lower than the current rating year
  starts the roll-back described below. The year moves forward with the New
  Year conversion (Utilities).
- Default First Rating: the rating of a new player and of a player the
  calculation cannot identify. From 1500 to 1600 it is accepted; from 1400
  to 1499 you are asked to confirm; below 1400 or above 1600 it is refused.
- Win Expectancy Factor: the divisor of the rating difference in the
  formula (see the chapter "Calculate Ratings"). The default is 400; a factor
  up to 1000 gives players with high ratings more to gain and less to lose
  against players with low ratings. Below 400 or above 1000 you are asked
  whether you mean it.
- Rating Group 1 Limit: the highest rating of group 1; not less than the
  default first rating.
- Rating Group 2 Limit: the highest rating of group 2; not less than the
  group 1 limit. Ratings above it form group 3.
- Adjust Constant 1, 2 and 3: the most points a player of group 1, 2 or 3
  can win or lose in one duel (K in the formula). Constant 1 must be at least
  1 (below 16 you are asked to confirm); constant 2 must not be greater than
  constant 1, and constant 3 not greater than constant 2.

When every value is accepted the program says "The setup values visible
successfully saved" and the window stays open; Cancel closes it.

A setup file that holds 0 or nothing for the factor or the constants, or a
group limit below 1600, is read with the defaults for those values.

Roll-back of the rating year. Typing last year while the rating year is the
current year changes the rating year back, for example to add results of the
old year after the New Year conversion has run. The program asks first, and
then puts back the copy of the file of players that the New Year conversion
made (player plus the year plus .kvl) in place of the current file of
players. It can do so only when that copy is still in the data folder, and
only if no new player has been added since the New Year conversion. Make the
corrections, run Calculate Ratings and then the New Year conversion again.

The setup file also holds the latest count of duels (shown in the Status
window) and the path of the last saved pre-registration workfile.
)~";

// Covers entry, change and deletion in the order of the window's three buttons. The two refusals
// of a membership number agree for plain numbers: 9999 has four digits and 10000 has five, the
// least length allowed. The 1 typed for an unknown number is the exception, and is stored as the
// 999999 that kIntroduction explains. The Rating primo runs from the default first rating, which
// follows the setup, to 2099, which is given as a fixed number; with the default setup that is
// 1600 to 2099. That a deleted player cannot come back is said again in kErrorCorrection, and the
// letter D is used again in kWhatIf.
const char* const kPlayerDatabase = R"~(
Players are entered, changed and deleted in Edit, Players (the window
"Player Database Management"). The list on the right shows every player:
Sys Id, name, rating, membership number and Info, with D after a deleted
player and V after a void slot. The window can be used with an empty
database; it is how the first players are entered.

Choose what to do with the three buttons at the top:
- Entry of new player: the System ID is given (the next free number at the
  end of the database). Type the name (2 to 23 characters), the Info (up to
  9 characters, free text such as a town or club; tick Don't use for none),
  the membership number and the Rating primo, and press Enter. The Rating
  primo is preset to the default first rating and must lie from the default
  first rating to 2099. The button Reverse sort ID/Name shows the list by
  name and back.
- Change player data: type the System ID, or select the player in the list
  and click the right mouse button to carry him into the boxes; change what
  is wrong and press Enter. A void slot (V) is given to a new player this
  way: he takes the void Sys Id and starts from the Rating primo typed.
- Delete player: type the System ID (or carry the player over with the right
  mouse button) and press Enter. A deleted player keeps his Sys Id, his
  results and his ratings, and is no longer listed on the ranking list. He
  cannot be undeleted: if he comes back, enter him again as a new player
  with a new Sys Id.

Membership numbers are 5 to 8 characters. Type 1 when you do not know the
number (it is stored as 999999, no number), or tick Don't use. A number below
10000 (other than 1), or a text of fewer than 5 characters, is refused with
"Membership number must be 5 - 8 characters". A membership number can belong to one player only: a second
player with the same number is refused with "This membership number is used
by" and the Sys Id and name of the player who has it. Please don't use
temporary membership numbers of your own.

Names, Info texts and membership numbers cannot hold a double quote or a
line break, since the file of players could not keep them.

Every change is saved at once in the file of players (player.kvl), and the
file is written again when the window closes. The database holds at most
1998 players; when it is full the program says so and no more players can be
entered. Void slots made by the New Year conversion can still be given to
new players with Change player data.
)~";

// First lists the options, then explains typing, adding a tournament and importing in sections of
// their own, to which the "(below)" in the list points. In an imported record the last value names
// the winner by position, not by number: 17, 52, 2 means that 52 won, and 17, 52, 0 is a draw. The
// mark kontrol is named in kCalculationMethod and kWhatIf too, and kWhatIf explains two of the
// messages quoted here, so their wording has to stay the same in each place. The warning against
// importing a file twice has its remedy in kErrorCorrection.
const char* const kControlCentre = R"~(
The Control Centre (Edit, Control Centre; the window "Rating Management
Control Centre") is where results and tournament files enter the system.
Choose an option on the left; Enter carries it out. The window opens on the
File Overview.

- File Overview: the tournament files registered for the rating year and
  the month files of the year that exist (RS2026-03.DAT is March 2026).
  Opening it creates the tournament register of the year when it is missing.
- Result Overview: double-click a month to list all its results (tournament
  results and month file results, by day) in a window of their own. Click a
  result to see the names of its two players.
- Add Tournament: lists the ZEP tournament files (RZEP...) and small
  tournament files (RKVL...) in the data folder that are not yet registered.
  Double-click the one to add.
- Remove Tournament: lists the registered files; double-click one to take it
  out of the register. The file itself stays in the folder and can be added
  again later.
- Add Results Keyboard: type results one by one (below).
- Add Results from File: import a comma-delimited file of results (below).
- Count Duels in Base: counts the validated duels of the rating year up to
  the current month; the count is shown in the Status window.

The four buttons Players by Sys ID, Players by Membership No., Players by
Name and Ranking List show the active players in the main list, so that you
can look up numbers while you work.

Typing results. Year, month and day are preset to today and stay as they are
from one result to the next. Type the winner and the loser, as Sys Id or
membership number, and click the Draw box for a draw (X; click again to take
it away). Instead of typing you can select a player in the list with the
left mouse button and click the right button: the first goes into the winner
box, the second into the loser box. The names show beside the boxes. Press
Enter, or double-click the save symbol, to save the result in the month file
of its month. The checks:
- the year must lie from the year before the rating year up to the current
  year, and not before 1996; the month 1 to 12, the day 1 to 31;
- a date after today is refused with "Are you a fortune teller?";
- the winner box takes a number below 10000 as a Sys Id and 10000 or more as
  a membership number; the loser box takes a number below 100000 as a Sys Id
  and 100000 or more as a membership number;
- winner and loser must differ; a deleted player typed by Sys Id asks "Is
  the result valid?".

Adding a tournament. A ZEP file is validated: the membership numbers in it
are looked up in the database and replaced by Sys Ids, and the file is
rewritten with the mark kontrol at its start. Players of the tournament who
are not in the database are listed on the right, with the database on the
left: click the ones to add (click, then right-click, to take a mark away)
and click Add Players. They are added with the default first rating and the
tournament code as Info. Results between two players who match nobody are
left out and counted in the final message; a player who matches nobody keeps
the number 999999. To read the players' names the program needs the ZEP
program's setup file (code + fast.dat) and participant file (code +
delt.dat) in the data folder; without them it offers to add the results of
the known players only. A small tournament file (RKVL...) already holds Sys
Ids and is registered as it is. A file can be added only to the rating year
in which it was last changed ("File Date is not current rating year"), and
only once ("This file is registered already").

Importing a file. Any comma-delimited text file with records ending in CR is
accepted. Each record has four values: date (YYYYMMDD), player 1, player 2
and result (1 = player 1 won, 2 = player 2 won, 0 = draw). The players are
Sys Ids or membership numbers; no new player is added. Every record is
checked: the date must lie in the rating year, not after today, and both
players must be found and differ. Faulty values are marked with ? and the
line with Error. When there are errors you may inspect the file, or correct
it in the list: select a line, correct the boxes, press Enter (Correct), or
delete the line with Delete Transaction, and click Save File when no error is
left. The results are added to the month files by their dates. Import a file
once only: importing it again adds its results a second time. The program
offers to erase the file after an import without errors.
)~";

// The two yearly jobs come last because they touch the whole database, and the text names what
// each sets aside. The conversion is allowed only when the calendar year is the rating year plus
// one, so rating year 2025 can be closed in 2026 and not before. The copy it leaves, named with
// the old year, is the one that the roll-back in kSetup puts back, so both chapters must give the
// same name. The limits on carried totals follow from the field widths: 4, 3 and 4 digits hold at
// most 9999, 999 and 9999. kIntroduction lists the names ending in .old.
const char* const kUtilities = R"~(
Edit, Utilities opens the window "Ranking Database Utilities".

- Rating Adjustments: type a Sys Id or a membership number and press Enter.
  The list shows every rated duel of that player in the rating year, from
  the registered tournament files and the month files, in date order: date,
  the opponent's number, WON, LOST or DRAW, and the opponent's name. Print
  prints the list. Delete transaction removes the selected duel from its
  month file after a question; results of tournament files cannot be deleted
  here (see the chapter "Error Correction").
- Search Player: type part of a name or of a membership number; every
  player who holds it is listed, deleted and void players included. Letter
  case does not matter; blanks do.
- Deleted players: lists every deleted player.
- Change ratings to default: starts the rating year afresh, for example for
  a seasonal ranking list. Read the text shown and press Enter. Every rating
  becomes the default first rating; the month files of the year, the
  tournament register and the old-ranking file are set aside under names
  ending in .old, together with copies of the file of players and the
  statistics file; deleted players become void slots. No result of the year
  counts any longer.
- New Year Conversion: runs in January (or later) for the year that has
  ended, that is when the calendar year is the rating year plus one;
  otherwise it is refused with "Invalid request for New Year conversion".
  Run Calculate Ratings for the whole old year first. The program asks
  whether to carry each player's total wins, draws and losses to the next
  year (the printed ranking list shows them added up) and then to confirm
  the shift of the rating year. The file of players is copied to player plus
  the old year plus .kvl; every active player's end rating becomes his start
  rating (Rating primo) for the new year; deleted players become void slots
  whose Sys Ids can be given to new players; the rating year goes up by one.

Carried totals are kept in fields of 4, 3 and 4 digits, so they reach at
most 9999 wins, 999 draws and 9999 losses.
)~";

// The lines that open with a bar hold the formulas, whose columns are set with blanks. For the
// second example the exponent is -400 / 400 = -1, so EA = 1 / (1 + 0.1) = 10/11, and a win brings
// 32 x 1/11, about 2.9; that holds for a winner of group 1, since K = 24 would give about 2.2.
// Gain and loss cancel, as in +16 and -16, only when both players have the same K. Rating Query is
// described with fixed constants: its bounds 2100 and 2400 match the default limits 2099 and 2399
// but do not follow a changed setup.
const char* const kCalculateRatings = R"~(
Perform, Calculate Ratings opens the window "Calculate ratings". It shows the
rating year, From month and To month. Tick Full year, or type a start month
no later than the current month, and click Calculate. After the run the
report is shown and the new ranking is listed on the right; Ranking List
shows it again and Rating History opens the month-end ratings of every
player. The Status window then shows the average rating of the active
players.

The formulas. For a duel between player A, rated RA, and player B, rated RB:
|  Win expectancy of A:  EA = 1 / (1 + 10 ^ ((RB - RA) / F))
|  Win expectancy of B:  EB = 1 - EA
|  Adjustment of A:      K x (S - EA)
where F is the win expectancy factor (400), S is the score of A: 1 for a
win, 0.5 for a draw and 0 for a loss, and K is A's adjust constant, chosen by
his own rating:
|  rating up to the group 1 limit (2099)     K = adjust constant 1 (32)
|  rating up to the group 2 limit (2399)     K = adjust constant 2 (24)
|  higher ratings                            K = adjust constant 3 (16)
B is adjusted in the same way with EB and his own K. A player the program
cannot identify counts with the default first rating and gets no
adjustment himself.

Example: two players of 1600, factor 400: EA = 0.5. A win gives the winner
32 x (1 - 0.5) = +16 and the loser -16; their ratings become 1616 and 1584.
A player 400 points above his opponent has EA = 10/11 and gains only about
3 points for a win.

The monthly method. The results of each month are sorted by day. All results
of one day are calculated from the ratings as they stood at the start of
that day, and the adjustments are added when the day is over; so the order
of the results within a day does not matter, and a player who wins twice on
one day against the same opponent gains the same amount twice. At the end of
each month every player's rating is stored (rounded to a whole number) as
his month-end rating, shown in the rating history. The ratings keep their
fractions from day to day; the formula uses the whole-number part. After the
last month the ratings and the counts of wins, draws and losses are saved in
the file of players.

Rating Query (Perform menu) shows what a duel between two players, given by
Sys Id, would do to their ratings today, for a win, a draw and a loss,
rounded to whole points. It uses the win expectancy factor of the setup and
the fixed constants 32 below 2100, 24 from 2100 to 2399 and 16 from 2400.

The ranking list (View, Ranking List; Print, Ranking List) lists the active
players with a rating above 0, highest first, with the movement of their
rating and of their place since the ranking list was last printed with an
update of the old-ranking file (orank.kvl). When printing, the program asks
whether to update that file; the printed list orders equal ratings by wins,
draws and losses.

From a terminal the same calculation runs without a window:
|  dorkat calculate [--from M] [--to M] [--dir DIR]
--from gives the start month (default 1), --to the last month (default as in
the window: the current month, or December when the rating year has ended);
the report is written to the terminal.
)~";

// Follows the work from choosing players to the export. The tournament has to exist in the
// companion program first because the export reads two files of it, the round file and the setup
// file; their names, and that of the file written, also stand in kFilesAndDirectories. The program
// can show the last workfile again because its path is kept in the setup file, as kSetup says. Two
// ways of adding differ on purpose in the text: the button skips a player whose rating is 0, the
// right mouse button does not. The 1600 of rating choice 2 is written as a number, not as the
// setup's value.
const char* const kZepTournament = R"~(
Edit, Swiss Tournament opens the window "Players for ZEP Tournament", where
the players to be pre-registered for a tournament of the ZEP program are
chosen and exported to it with their ratings.

- The grid on the right lists every active player. Select one or more rows
  with the left mouse button and click Add Players, or click the right mouse
  button, to move them into the list of selected players. Add Players skips
  players whose rating is 0; the right mouse button adds them too.
- To remove a selected player, highlight him and click the right mouse
  button, or click Remove Player.
- Reserved slots stand for players not known yet: type the number of slots
  (Nbr, 1 to 99) and a text of at least 2 characters and click Add Slots.
  Double-click a slot to remove it. Slots are never exported.
- Clear List empties both lists.
- Save Workfile saves the selection in a file of your choice, so that it can
  be completed another day; the program remembers the file and shows it
  again every time the window is opened. Load Workfile reads another one.
  Changes that are not saved are lost when you switch to another window and
  back, or leave the window.
- Export to tournament: type the four-character tournament code that the
  ZEP program gave the tournament. The tournament must have been created in
  the ZEP program first, in the same data folder: the program reads its
  round file (code + rund.dat) and setup file (code + fast.dat) and writes
  the file of pre-registered players (code + delt.pre), replacing any
  earlier one.

The export asks before it goes on when the tournament has started, and
refuses the second tournament of a double tournament. Duplicates are removed
from the list. In a sanctioned tournament players without a valid membership
number are removed and membership numbers are exported; otherwise they are
not. When more players are selected than the tournament's maximum you are
warned and may go on; more than the ZEP program accepts is refused. Finally
choose the ratings to export: 1 for the ratings of this ranking system, or 2
for the default rating 1600 for everybody.

When the tournament is over, add its result file in the Control Centre (Add
Tournament); see the chapter "Control Centre".
)~";

// The steps are numbered in playing order. Their figures follow from groups of 4 to 6 players and
// at most 8 groups: 8 players make 2 groups of 4 and 48 make 8 of 6, while 40 need at least 7,
// since 6 groups hold only 36. In a round robin an even group plays one round fewer than it has
// players and an odd group as many as it has, hence 3 rounds for 4 players and 5 for both 5 and 6.
// The seeds in a playoff pair add up to 5 or to 9, with seeds 1 and 2 in opposite halves.
const char* const kSmallTournament = R"~(
Perform, Small Tournament runs a complete tournament for 8 to 48 players:
round-robin groups of 4, 5 or 6 players (at most 8 groups), then a
single-elimination playoff of 4 or 8 players. Every change is saved at once,
so there is no Save command; a tournament can be left and loaded again at
any time.

1) Selection. Click players in the list of players to select them; click a
   player in the list of selected players to remove him. Only active players are offered.
2) Groups. Tick Groups Randomly for a random draw, or leave it clear to
   group by rating (the highest rated players are the group seeds, the
   others are dealt out in turn). Click Perform, Make Groups. When more than
   one number of groups is possible you are asked how many; choose as few as
   possible (10 players = 2 groups, 20 players = 4 or 5 groups, 40 players =
   7 or 8 groups). Make the groups again for another draw.
3) Match program. Perform, Match Program makes the round robin: every player
   meets every other player of his group once; groups of 4 play 3 rounds,
   groups of 5 and 6 play 5 rounds. You are told the number of matches,
   rounds and tables, asked whether the tournament is sanctioned (then give
   its Event Id, up to 20 characters), and, when the groups differ in size,
   whether to award a 2-1 victory to every player of the smaller groups.
4) Results. A match is best of 3 duels. Type the match number and the duels
   won by each player and press Enter. Accepted results are 2-0, 2-1, 1-0,
   1-1, 0-0, 0-1, 1-2 and 0-2. A result can be entered again to correct it.
5) Standings. A won match gives 2 points, 1-1 gives 1 point each, anything
   else 0. The standings rank each group by points, then duel ratio (duels
   won / duels played), then point ratio (points / twice the matches
   played). With the 2-1 award the point ratio is not used.
6) Playoff qualification (Display menu) lists each group by points, point
   ratio and duel ratio. Double-click the 4 or 8 players who go on (a star
   marks them; double-click again to take it away).
7) Playoff pairing (Perform menu): answer 4 or 8, then click Pair, with
   Randomly ticked for a random draw. By ranking, seed 1 meets seed 4 and
   seed 3 meets seed 2 (4 players), or 1-8, 5-4, 3-6 and 7-2 (8 players), so
   that the best two can meet only in the final.
8) Playoff results (Edit, Results, Playoff): enter each match like a
   round-robin match; winners move on by themselves and the semi-final
   losers play for 3rd and 4th place. Enter 9-9 for the match for 3rd and
   4th place if it is not played.
9) Ratings: Perform, Save File for Ranking System writes the file RKVL plus
   the tournament name. Add it in the Control Centre (Add Tournament). Its
   results count in the month in which the file was made.

Tournament files are named by date, LT plus yymmdd (LT260315 for 15 March
2026), with the endings fast, kamp, grup, selim and sepo. You can run one
tournament per day: a new match program made on the same day replaces that
day's tournament. File, Load Tournament opens a stored tournament; File,
Delete Tournament removes its files (the file for the ranking system stays).

Print menu: groups, match program, standings, playoff pairing and the
sanctioned reports. Sanctioned reporting (Perform, Save File for Sanctioned
Reporting) writes the result report TRP_ plus the tournament name plus .txt
and the player list MAL_ plus the tournament name plus .TXT. The program
asks for a diskette in drive A; here drive A: is a folder, by default the
folder A inside the data folder, or the folder given when the program is
started with --drive-a DIR, so just press OK. Copy the two files from there
to a diskette or memory stick, or send them on. Every player of a sanctioned tournament needs
a valid membership number.
)~";

// The reference for file names, to be kept in step with the chapters that name the same files. The
// small letters in a name are placeholders: yyyy, mm and dd for the date, code for the
// four-character tournament code, so code ABCD gives RZEPABCD.DAT. The three ways of finding the
// data folder are in order of precedence: --dir first, then a current folder that holds the
// program's files, then the remembered folder or the question. The quoted "Print to File (PDF)"
// has a bracket followed by a quote, which would end a raw string without the ~ delimiter.
// kIntroduction and kWhatIf refer to this chapter by its title.
const char* const kFilesAndDirectories = R"~(
The data folder. All files of the program are plain text files in one
folder, the data folder; the ZEP program keeps its tournament files in the
same folder. File names are matched without regard to letter case. The
Status window shows the folder in use.

Which folder is used:
- dorkat --dir DIR works in the folder DIR;
- started from a terminal in a folder that already holds the program's files
  (rfast.kvl, player.kvl or ratstat.kvl), the program works in that folder,
  so data folders made by earlier versions work as they are;
- otherwise, for example from the desktop menu, the program asks at its
  first start where its data folder shall be (proposing the folder "Dorkat
  Ranking System" in your Documents folder, or in your home folder), creates
  it and remembers it; later starts open it directly.
The command-line forms never ask: without --dir they use the current folder
when it holds the program's files, and the remembered folder otherwise. The
choice is kept in the file ~/.config/Dorkat/dorkat.conf; delete that file to
be asked again at the next start.

The program's files:
|  rfast.kvl            setup values
|  player.kvl           the database of players
|  ratstat.kvl          start and month-end ratings of every player
|  orank.kvl            ranking at the last ranking list print with update
|  RSyyyymm.DAT         results typed in or imported, one file per month
|  ZEPRyyyy.DAT         register of the tournaments of rating year yyyy
|  RZEPcode.DAT         result file of a ZEP tournament
|  RKVLLTyymmdd         result file of a small tournament
|  LTyymmdd + fast, kamp, grup, selim, sepo   small tournament files
|  playeryyyy.kvl       file of players kept by the New Year conversion
|  *.old                files set aside by the change to default ratings
|  zepturnwork          work file while a ZEP file is validated
|  dktwork.dat          work file while a transaction is deleted
Files of the ZEP program read or written here: code + fast.dat, code +
delt.dat and code + rund.dat (read), code + delt.pre (written).

Drive A: is a folder: the sanctioned reports of small tournaments (TRP_ and
MAL_ files) are written to the folder A in the data folder, or to the folder
given with --drive-a DIR.

One copy at a time. Only one copy of the program works on a data folder at a
time. A second copy is refused with "This application is running already!"
or told which user and computer hold the folder.

Printing. Every print first shows the font dialog (fixed-pitch fonts, preset
to Courier 10 point) and then the print dialog. To make a PDF file instead of
paper, choose "Print to File (PDF)" in the print dialog and give a file name.
Courier is printed with Liberation Mono, which has the same widths. Lists can
also be written without any dialog from a terminal:
|  dorkat print LIST [--dir DIR] (--pdf FILE | --text FILE)
where LIST is ranking, master-id, master-membership, master-name, history-id
or history-name. It writes the list as it is printed, changes no file and
can run beside an open program window. dorkat --help lists every form.

Copy to ClipBoard (Edit menu) copies the selected lines of the list in the
active window, or the selected block of a grid, for pasting into other
programs. It works on this guide too.
)~";

// Sorted by what is wrong: players, results, then the rating year. The opening rule holds for all
// of them, because ratings change only when results are replayed; after a correction in month 5
// the run may start at month 5, since the months before it are not affected. Results of tournament
// files are corrected at their source, with the file removed and added again, because kUtilities
// says that Delete transaction does not work on them. The way back to an old year leads through
// the roll-back in kSetup and ends with a second conversion. kCalculationMethod and kUtilities
// send the reader here by title.
const char* const kErrorCorrection = R"~(
After any correction of players or results, run Calculate Ratings for the
full year (or from the month of the first change), so that the ratings take
it into account.

Players:
- A wrong name, Info, membership number or Rating primo: Edit, Players,
  Change player data. Select the player, click the right mouse button, correct
  the boxes and press Enter.
- A player entered twice: delete the copy that has no results (Delete
  player). A deleted player cannot be brought back; enter him again as a new
  player.
- A player added by a ZEP tournament with a wrong membership number: correct
  it with Change player data.

Results (transactions):
- A result typed or imported wrongly: in Utilities, Rating Adjustments, type
  the player's Sys Id, select the duel and click Delete transaction; then
  type the right result in the Control Centre.
- A result of a ZEP tournament: correct the tournament in the ZEP program,
  remove the tournament in the Control Centre (Remove Tournament), and add
  it again (Add Tournament).
- A result of a small tournament: remove the tournament in the Control
  Centre, load the small tournament, enter the right result, save the file
  for the ranking system again and add it in the Control Centre.
- An imported file added twice: the results are in the month files twice.
  Delete the extra duels with Rating Adjustments, or restore the month files
  from your back-up.
- Results that could not be used: the report of the calculation says how
  many. View them in the Control Centre with Result Overview: a result whose
  number names nobody shows no name when you click it.

The rating year:
- Results of the old year to be added after the New Year conversion: type
  them; the Control Centre accepts the year before the current one. For the
  ratings of the old year roll the rating year back in File, Setup (see the
  chapter "Setup"), calculate, and run the New Year conversion again.
)~";

// Short recipes that shorten what other chapters explain, so a changed menu name or step has to be
// changed here too. Closing the year starts with a calculation because the conversion turns end
// ratings into the new start ratings, as kUtilities says. The install command spells out a package
// file name with version and architecture, and must be edited when the package changes. The title
// "Small Tournament" is broken over two lines in the reference to that chapter, so a search for
// the whole title misses it. The bracket and quote after PDF are another place that needs the ~
// delimiter.
const char* const kHowTo = R"~(
Install the program. On Debian 12 install the package with
|  sudo apt install ./dorkat_1.22-1_amd64.deb
Dorkat Ranking System then appears in the desktop's menu under Office.

Start for the first time. Start the program and accept the data folder it
proposes, or choose another (or start it with --dir DIR). Confirm the creation of the setup
file, the database of players and the statistics file. Then open File,
Setup, type the name of your ranking list, check the values and click Save.

Enter the players. Edit, Players. For each player type the name, the Info
(or tick Don't use), the membership number (1 when you don't know it) and
the Rating primo, and press Enter. Exit when done.

Enter the results of an evening. Edit, Control Centre, Add Results Keyboard.
Check the date, then for each duel type the winner and the loser (or pick
them with the mouse), tick Draw for a draw, and press Enter.

Calculate the ratings of a month. Perform, Calculate Ratings; leave Full year
ticked and click Calculate. Read the report; the new ranking is shown.

Print the ranking list. Print, Ranking List. Answer whether to update the
file of movements (Yes at the end of a period, so that the next list shows
the movements since this one), choose the font and the printer, or "Print to
File (PDF)" for a PDF file.

Add a ZEP tournament. Copy the tournament's result file (RZEP + code + .DAT)
and its setup and participant files into the data folder if the ZEP program
did not write them there. Edit, Control Centre, Add Tournament, double-click
the tournament, add the unknown players if asked, then calculate.

Run a small tournament. Perform, Small Tournament; see the chapter "Small
Tournament". When it is over, save the file for the ranking system and add
it in the Control Centre.

Close the year. In January: calculate the whole old year, print what you
need, take a back-up, then Edit, Utilities, New Year Conversion.

Put a list into a spreadsheet or mail. Open the list (View menu), select
lines with the mouse (Shift and Ctrl select more) and choose Edit, Copy to
ClipBoard; then paste.

Use another data folder. Start the program with dorkat --dir DIR.
)~";

// Each entry starts with a quoted message or a symptom, then a dash, then the cause and what to
// do; an empty line parts it from the next. The quotes repeat the wording the user sees, so a
// message that is reworded in the program has to be reworded here, and also in kControlCentre,
// kUtilities or kFilesAndDirectories where they quote it. In "Drive A:\" the backslash stands as
// typed, since a raw string knows no escapes. Both references to "Files and Directories" run over
// a line end, so look for "Files and" when that chapter is renamed.
const char* const kWhatIf = R"~(
"This application is running already!" - a copy of the program is already
working on the data folder. Use that copy, or close it first. If the other
copy ended without closing (a power cut), the next start takes over.

"Old rating year" (at start) - the rating year of the setup is not the
calendar year, normally because it is still last year. That is all right while you finish
the old year; run Calculate Ratings and then the New Year Conversion when
you are done.

"Welcome to Dorkat Ranking System ... Please confirm Setup Creation" - the
folder holds no setup file. Cancel if this is the wrong folder, and start
the program in the right one (or with --dir DIR).

"Database of players not found" or "File of rating statistics not found" -
the file is not in the data folder. Accept only for a new database; the
statistics question comes back at every start until the first player has
been entered.

"No players in the database ... Please confirm if this is correct" - the
file of players holds no player, or a record that cannot be read. Check the
file, or restore it from your back-up, before you go on.

"No players in database" or "Less than 2 players in database" - the entry
needs players; enter them in Edit, Players.

"ZEP tournament not validated" (during a calculation) - a registered file
does not begin with kontrol. Remove it in the Control Centre and add it
again, which validates it; or continue without it.

"File Date is not current rating year" - a tournament file last changed in
another year cannot be added to this rating year.

"Are you a fortune teller?" - the date typed lies after today. Check the
date, and the computer's clock.

"Invalid request for New Year conversion" - the conversion runs only in the
year after the rating year. Check the rating year in File, Setup and the
computer's clock.

Nothing is printed - a Print menu entry does nothing while the database is
empty. With no printer, print to a PDF file (see the chapter "Files and
Directories").

The printed columns do not line up - choose a fixed-pitch font such as
Courier or Liberation Mono in the font dialog.

The ranking list shows no movements - the ranking list has not been printed
with an update of the movements file yet, or the file orank.kvl is missing.

A player is missing from the ranking list - he is deleted (D in the list of
the player window), or his rating is 0 or less.

"Drive A:\ or diskette not ready" - the folder standing for drive A: cannot
be written. Check that you may write there, or give another with --drive-a
DIR.

The program asks for a data folder although the data is elsewhere - answer
Choose another and pick the folder that holds rfast.kvl; the choice is
remembered. Or start the program with --dir DIR.

A file of the data folder is damaged - restore it from your back-up; the
program keeps its own copies as described in the chapter "Files and
Directories".
)~";

// Explains the storage model that the other chapters take for granted. Setup, players and
// statistics stay in memory and are written as whole files, while results are read when needed and
// appended, which is why a late result counts at the next calculation without further steps. The
// promise that a failed save leaves no half file is made in kIntroduction too. What the Status
// window shows is also mentioned where the values arise: the count of duels in kSetup and
// kControlCentre, the average rating in kCalculateRatings, the folder in kFilesAndDirectories.
const char* const kProgramDesign = R"~(
The program is one main window whose menus open a task window for each job.
While no task window is open the Status window shows the data folder, the
name of the ranking list, the number of players, the rating year, the
average rating and the latest count of duels.

The setup values, the database of players and the statistics are read at
start and kept in memory while the program runs; each window that changes
one of them writes the whole file at once. Result files are never kept in
memory: they are read when needed, and new results are appended to them.
The statistics are written again when the program ends.

All files are plain text: values separated by commas, texts in double
quotes, one record per line ending in CR LF, characters in the Windows
character set. They can be read by other programs, and files written by
earlier versions of the program are read as they are.

Saving replaces a whole file in one step (a new file is written beside the
old and then takes its name), so that a failure never leaves half a file.

The program is written in C++ with the Qt toolkit. The rules and file
formats are kept apart from the windows, and the command-line forms
(dorkat calculate, dorkat print) use the same rules without any window.
)~";

}  // namespace

// Pairs each title with its body in reading order. The number is typed as part of the title and
// does not come from the position, so a chapter put in the middle means renumbering all titles
// after it by hand. The bodies refer to each other by title without the number: renumbering leaves
// those references right, but renaming a chapter means searching the bodies for the old title,
// also where a line end splits it.
const std::vector<GuideChapter>& GuideChapters() {
    // Built on the first call and kept until the program ends; the language runs this
    // initialisation once even if several threads call at the same time. A new body constant
    // appears in the guide only when it has an entry here.
    static const std::vector<GuideChapter> chapters = {
        {"1. Ranking Database Introduction", kIntroduction},
        {"2. Calculation Method", kCalculationMethod},
        {"3. Performance", kPerformance},
        {"4. Setup", kSetup},
        {"5. Player Database", kPlayerDatabase},
        {"6. Control Centre", kControlCentre},
        {"7. Utilities", kUtilities},
        {"8. Calculate Ratings", kCalculateRatings},
        {"9. ZEP Tournament", kZepTournament},
        {"10. Small Tournament", kSmallTournament},
        {"11. Files and Directories", kFilesAndDirectories},
        {"12. Error Correction", kErrorCorrection},
        {"13. How to", kHowTo},
        {"14. What if", kWhatIf},
        {"15. Program Design", kProgramDesign},
    };
    // The same list on every call. It is constant and does not grow, so a reference to a chapter
    // stays good as long as the list lives.
    return chapters;
}

}  // namespace dorkat
