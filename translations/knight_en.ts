<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="bg">
<context>
    <name>AccessibleText</name>
    <message>
        <source>Готова обиколка, подобна на предишните</source>
        <translation>A stored tour, like the ones before it</translation>
    </message>
    <message>
        <source>Затворената обиколка от 1757 г.</source>
        <translation>The closed tour of 1757</translation>
    </message>
    <message>
        <source>Обиколка отделно по външната и по вътрешната част на дъската</source>
        <translation>A tour of the board’s outer ring and inner block, one after the other</translation>
    </message>
    <message>
        <source>Обиколка по четвърти на дъската</source>
        <translation>A tour of the board by quarters</translation>
    </message>
    <message>
        <source>Обиколката, описана поле по поле във въведението</source>
        <translation>The tour given square by square in the introduction</translation>
    </message>
</context>
<context>
    <name>ActionGroups</name>
    <message>
        <source>Помощник</source>
        <translation>Assistant</translation>
    </message>
    <message>
        <source>Упражнения</source>
        <translation>Practice</translation>
    </message>
    <message>
        <source>Изглед</source>
        <translation>View</translation>
    </message>
    <message>
        <source>Файл</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Управление на галопа</source>
        <translation>Gallop controls</translation>
    </message>
</context>
<context>
    <name>Actions</name>
    <message>
        <source>Покажи</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Галоп</source>
        <translation>Gallop</translation>
    </message>
    <message>
        <source>Чисти</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ход назад</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>Към дъската</source>
        <translation>To the board</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Следващ ход</source>
        <translation>Next move</translation>
    </message>
    <message>
        <source>Предишен ход</source>
        <translation>Previous move</translation>
    </message>
    <message>
        <source>Темпо на галопа</source>
        <translation>Gallop speed</translation>
    </message>
    <message>
        <source>Звук на галопа</source>
        <translation>Gallop sound</translation>
    </message>
    <message>
        <source>Увеличи</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Намали</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Нормален размер</source>
        <translation>Normal size</translation>
    </message>
    <message>
        <source>На цял екран</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Подскажи ход</source>
        <translation>Suggest a move</translation>
    </message>
    <message>
        <source>Може ли още?</source>
        <translation>Can it still be done?</translation>
    </message>
    <message>
        <source>Довърши обиколката</source>
        <translation>Complete the tour</translation>
    </message>
    <message>
        <source>Съобщения за края на разходката</source>
        <translation>Messages at the end of a walk</translation>
    </message>
    <message>
        <source>Без зелени полета</source>
        <translation>Hide green squares</translation>
    </message>
    <message>
        <source>Брой продължения</source>
        <translation>Onward moves</translation>
    </message>
    <message>
        <source>Затворена обиколка</source>
        <translation>Closed tour</translation>
    </message>
    <message>
        <source>Координати</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Пътят на коня</source>
        <translation>Knight’s path</translation>
    </message>
    <message>
        <source>Печат…</source>
        <translation>Print…</translation>
    </message>
    <message>
        <source>Запази картина…</source>
        <translation>Save picture…</translation>
    </message>
    <message>
        <source>Отвори разходка…</source>
        <translation>Open walk…</translation>
    </message>
    <message>
        <source>Запази разходката…</source>
        <translation>Save walk…</translation>
    </message>
    <message>
        <source>Копирай разходката</source>
        <translation>Copy walk</translation>
    </message>
    <message>
        <source>Постави разходка</source>
        <translation>Paste walk</translation>
    </message>
    <message>
        <source>Упътване</source>
        <translation>Guide</translation>
    </message>
    <message>
        <source>Изход</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>Продължи разходката от миналия път</source>
        <translation>Resume the last walk</translation>
    </message>
    <message>
        <source>Ход напред</source>
        <translation>Redo move</translation>
    </message>
    <message>
        <source>Пъзел</source>
        <translation>Puzzle</translation>
    </message>
    <message>
        <source>Работен лист…</source>
        <translation>Worksheet…</translation>
    </message>
    <message>
        <source>Изглед за проектор</source>
        <translation>Projector view</translation>
    </message>
    <message>
        <source>Дъска</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Задачи</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Резултати</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Класът</source>
        <translation>The class</translation>
    </message>
    <message>
        <source>Изход (F10)</source>
        <translation>Exit (F10)</translation>
    </message>
</context>
<context>
    <name>Catalogue</name>
    <message>
        <source>Решението на задачата за движение на коня по шахматната дъска е изложено в писмо, датирано 26.04.1757 г.</source>
        <translation>The solution of the problem of the knight’s movement over the chessboard is set out in a letter dated 26 April 1757.</translation>
    </message>
    <message>
        <source>Постановката на задачата е следната: конят трябва да обиколи всички 64 полета на шахматната дъска, като стъпи на всяко от тях точно веднъж.</source>
        <translation>The problem is this: the knight must tour all 64 squares of the chessboard, landing on each of them exactly once.</translation>
    </message>
    <message>
        <source>Допълнително затруднение е изискването обиколката да започва от определено поле.</source>
        <translation>A further difficulty is the requirement that the tour start from a given square.</translation>
    </message>
    <message>
        <source>Ойлер твърди, че ако пълната обиколка е затворена, тоест от последното поле конят може да скочи обратно на първото, това затруднение отпада напълно.</source>
        <translation>Euler states that if the complete tour is closed, that is, if from the last square the knight can jump back to the first, this difficulty disappears entirely.</translation>
    </message>
    <message>
        <source>В решението си, показано тук, Ойлер започва обиколката от полето в долния ляв ъгъл на дъската, а последното ѝ поле е на разстояние един ход на коня от първото поле, тоест тя е затворена.</source>
        <translation>In his solution, shown here, Euler starts the tour from the square in the lower left corner of the board, and its last square is one knight’s move away from the first square, so the tour is closed.</translation>
    </message>
    <message>
        <source>Вариант за решение е обикаляне отделно на външната и на вътрешната част на дъската.</source>
        <translation>One way to a solution is to tour the outer and the inner part of the board separately.</translation>
    </message>
    <message>
        <source>Нека условно разделим дъската на два вложени квадрата: вътрешната част е централната група от 16 (4x4) полета.</source>
        <translation>Let us divide the board into two nested squares: the inner part is the central group of 16 (4x4) squares.</translation>
    </message>
    <message>
        <source>В останалите 48 (4x12) полета се образуват непълни зигзагообразни кръгови пътища, които обграждат центъра на дъската. Във вътрешната част са разположени по два непълни затворени пътя с форма на ромб и по два с форма на квадрат.</source>
        <translation>In the remaining 48 (4x12) squares, incomplete zigzag circuits form around the centre of the board. The inner part holds two incomplete closed paths in the shape of a rhombus and two in the shape of a square.</translation>
    </message>
    <message>
        <source>Като завърши определен непълен кръгов път във външната част на дъската, конят може да премине във всеки от трите разноименни с него непълни пътя във вътрешната част.</source>
        <translation>Having finished an incomplete circuit in the outer part of the board, the knight can pass into any of the three incomplete paths of the inner part that bear a different letter.</translation>
    </message>
    <message>
        <source>Не е трудно да се намерят четирите пътя от по 16 полета, и то по различни начини, например:</source>
        <translation>It is not hard to find the four paths of 16 squares each, and in different ways, for example:</translation>
    </message>
    <message>
        <source>За получаване на непълен път на коня от 16 полета се съединяват непълният кръгов път от 12 полета във външната част и разноименен с него път от вътрешната част, като от всеки частичен кръгов път се премахва връзката, която го затваря.</source>
        <translation>To get an incomplete knight’s path of 16 squares, the incomplete circuit of 12 squares in the outer part is joined with a path of the inner part that bears a different letter, and from each partial circuit the link that closes it is removed.</translation>
    </message>
    <message>
        <source>Така се получават четири непълни кръгови пътя от по 16 полета, които после могат да се свържат по най-различни начини в пълния път на коня по всичките 64 полета на дъската.</source>
        <translation>This gives four incomplete circuits of 16 squares each, which can then be joined in many different ways into the knight’s full path over all 64 squares of the board.</translation>
    </message>
    <message>
        <source>Конят се поставя на поле от външната част и изминава непълен зигзагообразен път от 12 полета. След това скача на непълен път от вътрешната част, разноименен с предишния, и го изминава в едната или в другата посока. От последното му поле конят скача обратно във външната част, на следващия зигзагообразен път от 12 полета, изминава и него, после отново влиза във вътрешната част и така нататък, докато не бъдат обходени всички 64 полета.</source>
        <translation>The knight is placed on a square of the outer part and travels an incomplete zigzag path of 12 squares. Then it jumps onto an incomplete path of the inner part with a letter different from the previous one and travels it in one direction or the other. From its last square the knight jumps back into the outer part, onto the next zigzag path of 12 squares, travels that one too, then enters the inner part again, and so on, until all 64 squares have been visited.</translation>
    </message>
    <message>
        <source>Друг начин за обикаляне е следният: с две взаимно перпендикулярни прави, минаващи през средата на дъската, тя се разделя на четири равни четвърти от по 16 полета.</source>
        <translation>Another way of touring is this: two perpendicular lines through the middle of the board divide it into four equal quarters of 16 squares each.</translation>
    </message>
    <message>
        <source>16-те полета от всяка четвърт, означени с 4x4 различни букви, могат да се свържат така, че да образуват страните на два квадрата и два ромба без общи върхове.</source>
        <translation>The 16 squares of each quarter, marked with 4x4 different letters, can be joined so that they form the sides of two squares and two rhombuses with no common corners.</translation>
    </message>
    <message>
        <source>Като се съединят едноименните квадрати и ромбове от четирите четвърти, се получават четири непълни затворени кръгови пътя от по 16 полета. При свързването на кръговите пътища се получава пълният път на коня.</source>
        <translation>Joining the squares and rhombuses with the same letter from the four quarters gives four incomplete closed circuits of 16 squares each. Linking the circuits gives the knight’s full path.</translation>
    </message>
    <message>
        <source>Могат да възникнат трудности при съединяването на частичните пътища в един общ път. Тогава помага това, че една последователност от ходове може да бъде променена, без да се прекъсва, съгласно следното правило:</source>
        <translation>Difficulties can arise in joining the partial paths into one path. Then it helps that a sequence of moves can be changed without breaking it, by the following rule:</translation>
    </message>
    <message>
        <source>Нека имаме незатворена последователност от ходове през полетата A, B, C, D, E, F, G, H, I, J, K, L, чиито краища са полетата A и L. Ако някое поле, например D, което не е предпоследното, е на един ход на коня от последното поле L, то ходът от D към E може да бъде заменен с хода от D към L. Тогава втората част на последователността се изминава в обратен ред: A, B, C, D, L, K, J, I, H, G, F, E, и новият край на пътя вече е полето E.</source>
        <translation>Suppose we have an open sequence of moves through the squares A, B, C, D, E, F, G, H, I, J, K, L, whose ends are the squares A and L. If some square, for example D, which is not the last but one, is one knight’s move from the last square L, then the move from D to E can be replaced with the move from D to L. The second part of the sequence is then travelled in reverse order: A, B, C, D, L, K, J, I, H, G, F, E, and the new end of the path is the square E.</translation>
    </message>
    <message>
        <source>Същото се отнася и за случая, когато някое поле, различно от второто, се намира на един ход на коня от първото поле. Така редицата от ходове може да се измени, без да се прекъсне.</source>
        <translation>The same holds when some square other than the second is one knight’s move from the first square. In this way the sequence of moves can be changed without being broken.</translation>
    </message>
    <message>
        <source>Броят на пътищата, по които конят може да обиколи цялата дъска, не е безкраен, но е извънредно голям.</source>
        <translation>The number of paths by which the knight can tour the whole board is not infinite, but it is extremely large.</translation>
    </message>
    <message>
        <source>Ходовете в шахмата обикновено се записват чрез шахматна нотация. Вертикалите на дъската се означават с малките латински букви от a до h, а хоризонталите – с цифрите от 1 до 8. Всяко поле се обозначава с буквата на вертикалата си, последвана от цифрата на хоризонталата си, например a1, e4 или h8.</source>
        <translation>Moves in chess are usually written in chess notation. The files of the board are named with the lower-case Latin letters a to h, and the ranks with the digits 1 to 8. Each square is named by the letter of its file followed by the digit of its rank, for example a1, e4 or h8.</translation>
    </message>
    <message>
        <source>Една от известните шахматни задачи е задачата за обиколката на коня: с Г-образния си ход конят трябва да обходи всичките 64 полета на дъската, като стъпи на всяко само веднъж.</source>
        <translation>One of the well-known chess problems is the knight’s tour: with its L-shaped move the knight must visit all 64 squares of the board, landing on each only once.</translation>
    </message>
    <message>
        <source>Друга, сравнително по-лесна шахматна задача е конят да стигне от единия до другия край на големия диагонал, от полето a1 до полето h8. Едно решение, записано с номерата на реда и на колоната на всяко поле (първо редът), е 11, 23, 35, 54, 75, 67, 88, а в шахматна нотация – a1, c2, e3, d5, e7, g6, h8. Друго решение е a1, b3, d2, f3, g5, f7, h8.</source>
        <translation>Another, rather easier chess problem is for the knight to get from one end of the long diagonal to the other, from a1 to h8. One solution, written with the row and column numbers of each square (the row first), is 11, 23, 35, 54, 75, 67, 88, and in chess notation a1, c2, e3, d5, e7, g6, h8. Another solution is a1, b3, d2, f3, g5, f7, h8.</translation>
    </message>
    <message>
        <source>Да се реализира проект, който съчетава учебните предмети физическо възпитание и информатика.</source>
        <translation>Carry out a project that brings together the school subjects physical education and informatics.</translation>
    </message>
    <message>
        <source>Тема на проекта: Физическо възпитание - кон на шахматна дъска.</source>
        <translation>The project’s theme: Physical education – a knight on a chessboard.</translation>
    </message>
    <message>
        <source>В реализирания проект са представени клетки, които имитират полетата на шахматна дъска. Всяко поле получава свой уникален номер, който при показване на решение означава поредния ход на коня. С оцветяване на полетата се онагледяват обиколката на коня и възможните му ходове от полето, на което той се намира в момента.</source>
        <translation>The finished project shows cells that stand for the squares of a chessboard. Each square gets its own number, which, when a solution is shown, is the number of the knight’s move. Colouring the squares shows the knight’s tour and its possible moves from the square it is on.</translation>
    </message>
    <message>
        <source>Чрез командни бутона се осигуряват начално установяване, показване на избрано запазено решение, демонстрация на обиколката и режим на връщане на ход назад. Описания на методите са дадени само за първите три решения, а за следващите девет е указано „Аналогично“.</source>
        <translation>The command buttons clear the board, show a chosen stored solution, demonstrate the tour and take a move back. The methods are described only for the first three solutions; the next nine say “Similarly”.</translation>
    </message>
    <message>
        <source>Съберете допълнително информация за етюдите в шахмата, както и за правилата, по които се движат фигурите.</source>
        <translation>Find out more about chess studies and about the rules by which the pieces move.</translation>
    </message>
    <message>
        <source>Интересно решение за ходовете на кон, който започва обиколката си от ъгловото поле, е следното, записано в шахматна нотация ход след ход: </source>
        <translation>An interesting solution for a knight that starts its tour from the corner square is the following, written in chess notation move by move: </translation>
    </message>
    <message>
        <source>Аналогично</source>
        <translation>Similarly</translation>
    </message>
    <message>
        <source>Описаният вариант</source>
        <translation>The variant described</translation>
    </message>
</context>
<context>
    <name>CliExportText</name>
    <message>
        <source> (с латинско „a“: %1)</source>
        <translation> (with a Latin “a”: %1)</translation>
    </message>
    <message>
        <source>няма вид обиколка „%1“%2; видовете са %3; вижте %4 --help</source>
        <translation>there is no tour kind “%1”%2; the kinds are %3; see %4 --help</translation>
    </message>
</context>
<context>
    <name>CliWorksheetText</name>
    <message>
        <source>в стандартния изход не може да се пише: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>Пъзели: %1 от %2</source>
        <translation>Puzzles: %1 of %2</translation>
    </message>
    <message numerus="yes">
        <source>„%1“: пъзели: %n; отговорите: „%2“; същите дава --seed %3</source>
        <translation>
            <numerusform>“%1”: %n puzzle; answers: “%2”; --seed %3 makes the same again</numerusform>
            <numerusform>“%1”: %n puzzles; answers: “%2”; --seed %3 makes the same again</numerusform>
        </translation>
    </message>
    <message>
        <source>Дъската няма повече различни пъзели от това ниво: поискани бяха %1.</source>
        <translation>The board has no more different puzzles of this level: %1 were asked for.</translation>
    </message>
</context>
<context>
    <name>CommandLineText</name>
    <message>
        <source>непозната опция „%1%2“</source>
        <translation>unknown option “%1%2”</translation>
    </message>
    <message>
        <source>опцията %1 не приема стойност</source>
        <translation>option %1 takes no value</translation>
    </message>
    <message>
        <source>опциите не могат да се разчетат</source>
        <translation>the options cannot be read</translation>
    </message>
    <message>
        <source>%1: %2; вижте %1 --help</source>
        <translation>%1: %2; see %1 --help</translation>
    </message>
    <message>
        <source>неочакван аргумент „%1“</source>
        <translation>unexpected argument “%1”</translation>
    </message>
    <message>
        <source>--tour и --walk не могат да се използват заедно</source>
        <translation>--tour and --walk cannot be used together</translation>
    </message>
    <message>
        <source>разходката „%1“ на %2 прилича на опция: за файл с такова име пишете ./%1, а опцията поставете след разходката</source>
        <translation>the walk “%1” of %2 looks like an option: write ./%1 for a file of that name, or put the option after the walk</translation>
    </message>
    <message>
        <source>опцията %1 изисква стойност</source>
        <translation>option %1 needs a value</translation>
    </message>
    <message>
        <source>непознат език „%1“: изберете bg или en</source>
        <translation>unknown language “%1”: use bg or en</translation>
    </message>
    <message>
        <source>опцията %1 е зададена повече от веднъж</source>
        <translation>option %1 was given more than once</translation>
    </message>
    <message>
        <source>опцията %1 изисква стойност, а тя е празна</source>
        <translation>option %1 needs a value, but it is empty</translation>
    </message>
    <message>
        <source>--tour, --walk и --path могат да се използват само с --export</source>
        <translation>--tour, --walk and --path can only be used with --export</translation>
    </message>
    <message>
        <source>непозната дъска „%1“: дъските са %2</source>
        <translation>unknown board “%1”: the boards are %2</translation>
    </message>
    <message>
        <source>на дъска %1 няма затворени обиколки; има на %2</source>
        <translation>a %1 board has no closed tours; %2 have</translation>
    </message>
    <message>
        <source>непознато ниво „%1“: изберете easy, medium или hard</source>
        <translation>unknown level “%1”: choose easy, medium or hard</translation>
    </message>
    <message>
        <source>броят „%1“ трябва да е цяло число от 1 до %2</source>
        <translation>the count “%1” must be a whole number from 1 to %2</translation>
    </message>
    <message>
        <source>--%1 може да се използва само с --worksheet</source>
        <translation>--%1 can only be used with --worksheet</translation>
    </message>
    <message>
        <source>--%1 не може да се използва с --%2</source>
        <translation>--%1 cannot be used with --%2</translation>
    </message>
    <message>
        <source>--store може да се използва само с прозореца, --results, --init-store и --import-results</source>
        <translation>--store can be used only with the window, --results, --init-store and --import-results</translation>
    </message>
    <message>
        <source>--complete, --export, --worksheet и --results не могат да се използват заедно</source>
        <translation>--complete, --export, --worksheet and --results cannot be used together</translation>
    </message>
    <message>
        <source>--init-store и --import-results не могат да се използват заедно, нито с --complete, --export, --worksheet и --results</source>
        <translation>--init-store and --import-results cannot be used together, nor with --complete, --export, --worksheet and --results</translation>
    </message>
    <message>
        <source>Употреба: %1 [опции] [РАЗХОДКА]

Кон на шахматна дъска: обиколки на коня по 64-те полета. РАЗХОДКА е текстов
файл с полетата на разходка в шахматна нотация (a1 b3 c1 ...), която се
отваря в прозореца.

Опции:
  -h, --help           показва тази помощ
  -v, --version        показва версията
  --lang ЕЗИК          езикът на програмата: bg (български) или en (английски);
                       без нея – езикът на системата (прозорецът помни
                       последно избрания)
  --complete РАЗХОДКА  довършва разходката до пълна обиколка и я извежда
                       (РАЗХОДКА е файл или - за стандартния вход);
                       код на завършване: 0 – обиколка, 1 – няма обиколка,
                       2 – грешни данни, 3 – няма отговор до 5 секунди
    --closed           затворена обиколка: последното поле е на ход на коня
                       от първото
  --export ФАЙЛ        записва картина на дъската във ФАЙЛ (.png или .pdf)
    --tour ВИД         с готовата обиколка ВИД (1 ... 8, 8a ... 5a, &apos;?&apos;)
    --walk РАЗХОДКА    с разходката от файла РАЗХОДКА
    --path             с пътя на коня
                       без --tour и --walk: празна дъска
  --worksheet ФАЙЛ     записва във ФАЙЛ (.pdf) различни пъзели с по едно
                       решение, по един на страница; отговорите – в
                       ФАЙЛ-отговори.pdf до него
    --board ДЪСКА      3x4, 3x7, 4x5, 5x5, 6x6, 7x7 или 8x8 (без нея – 8x8)
    --level НИВО       easy, medium или hard (без нея – medium)
    --count БРОЙ       колко различни пъзела, от 1 до %2 (без нея – 1)
    --seed ЧИСЛО       същото число дава същите пъзели (без нея – случайно)
    --closed           затворени обиколки (на 6x6 и 8x8)
  --results ФАЙЛ       записва резултатите от задачите във ФАЙЛ (.csv)
                       или на стандартния изход (-)
  --import-results ФАЙЛ
                       добавя резултатите от ФАЙЛ (.csv от --results или от
                       „Резултати“); вече добавените не се повтарят
  --store АДРЕС        резултатите на сървър за цялата компютърна зала:
                       postgresql://ПОТРЕБИТЕЛ[:ПАРОЛА]@СЪРВЪР[:ПОРТ]/БАЗА;
                       без нея – настройката store, а без нея – този компютър
  --init-store         подготвя базата данни на сървъра и ролята на учениците
                       (веднъж, от собственика на базата)

Приемат се и стандартните опции на Qt: -display ДИСПЛЕЙ, -platform ИМЕ,
-style СТИЛ и другите.
</source>
        <translation>Usage: %1 [options] [WALK]

A knight on a chessboard: knight&apos;s tours of the 64 squares. WALK is a text file
with the squares of a walk in chess notation (a1 b3 c1 ...), opened in the
window.

Options:
  -h, --help           shows this help
  -v, --version        shows the version
  --lang LANGUAGE      the program&apos;s language: bg (Bulgarian) or en (English);
                       without it, the system&apos;s language (the window
                       remembers the one last chosen)
  --complete WALK      completes the walk to a complete tour and prints it
                       (WALK is a file, or - for standard input);
                       exit code: 0 - a tour, 1 - no tour,
                       2 - bad input, 3 - no answer within 5 seconds
    --closed           a closed tour: the last square is a knight&apos;s move
                       from the first
  --export FILE        writes a picture of the board to FILE (.png or .pdf)
    --tour KIND        with the stored tour KIND (1 ... 8, 8a ... 5a, &apos;?&apos;)
    --walk WALK        with the walk from the file WALK
    --path             with the knight&apos;s path
                       without --tour and --walk: an empty board
  --worksheet FILE     writes different puzzles with one solution each to FILE
                       (.pdf), one on each page; the answers go to FILE-key.pdf
                       beside it
    --board BOARD      3x4, 3x7, 4x5, 5x5, 6x6, 7x7 or 8x8 (without it, 8x8)
    --level LEVEL      easy, medium or hard (without it, medium)
    --count COUNT      how many different puzzles, 1 to %2 (without it, 1)
    --seed NUMBER      the same number makes the same puzzles (without it,
                       a random one)
    --closed           closed tours (on 6x6 and 8x8)
  --results FILE       writes the results of the tasks to FILE (.csv)
                       or to standard output (-)
  --import-results FILE
                       adds the results from FILE (.csv from --results or
                       from “Results”); those added before are not repeated
  --store ADDRESS      the results on a server for the whole computer room:
                       postgresql://USER[:PASSWORD]@SERVER[:PORT]/DATABASE;
                       without it, the setting store, and without that,
                       this computer
  --init-store         prepares the server&apos;s database and the pupils&apos; role
                       (once, by the database&apos;s owner)

Qt&apos;s standard options are accepted too: -display DISPLAY, -platform NAME,
-style STYLE and the others.
</translation>
    </message>
    <message>
        <source>--closed може да се използва само с --complete или --worksheet</source>
        <translation>--closed can only be used with --complete or --worksheet</translation>
    </message>
    <message>
        <source>серията „%1“ на --seed трябва да е цяло число от 0 нагоре</source>
        <translation>the seed “%1” of --seed must be a whole number from 0 up</translation>
    </message>
</context>
<context>
    <name>CompleteText</name>
    <message>
        <source>в стандартния изход не може да се пише: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
</context>
<context>
    <name>Controls</name>
    <message>
        <source>www.kon-obikolka.example Физическо възпитание - шахмат</source>
        <translation>www.kon-obikolka.example Physical education – chess</translation>
    </message>
    <message>
        <source>Физическо възпитание - кон на шахматна дъска</source>
        <translation>Physical education – a knight on a chessboard</translation>
    </message>
    <message>
        <source>Покажи</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Галоп</source>
        <translation>Gallop</translation>
    </message>
    <message>
        <source>Чисти</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>Ход назад</source>
        <translation>Take back</translation>
    </message>
    <message>
        <source>Вид обиколка</source>
        <translation>Choose a tour</translation>
    </message>
</context>
<context>
    <name>DiagramText</name>
    <message>
        <source>Обиколка „%1“</source>
        <translation>Tour “%1”</translation>
    </message>
    <message>
        <source>Кон на шахматна дъска</source>
        <translation>A knight on a chessboard</translation>
    </message>
    <message>
        <source>Разходка по 1 поле</source>
        <translation>A walk over 1 square</translation>
    </message>
    <message>
        <source>Разходка по %1 полета</source>
        <translation>A walk over %1 squares</translation>
    </message>
    <message>
        <source>Обиколка на дъска %1 × %2</source>
        <translation>A tour of the %1 × %2 board</translation>
    </message>
</context>
<context>
    <name>DisplayText</name>
    <message>
        <source>няма дисплей: променливата DISPLAY не е зададена</source>
        <translation>no display: the DISPLAY variable is not set</translation>
    </message>
    <message>
        <source>няма връзка с дисплея DISPLAY=%1: X сървърът не отговаря или отказва връзката</source>
        <translation>no connection to the display DISPLAY=%1: the X server does not answer or refuses the connection</translation>
    </message>
    <message>
        <source>няма връзка с композитора на Wayland WAYLAND_DISPLAY=%1</source>
        <translation>no connection to the Wayland compositor WAYLAND_DISPLAY=%1</translation>
    </message>
    <message>
        <source>графичната платформа „%1“ не може да се стартира</source>
        <translation>the graphics platform “%1” cannot be started</translation>
    </message>
    <message>
        <source>%1: %2. Стартирайте програмата в графична среда или с виртуален дисплей: xvfb-run -a %1</source>
        <translation>%1: %2. Start the program in a graphical session or with a virtual display: xvfb-run -a %1</translation>
    </message>
    <message>
        <source>%1: липсва приставката на програмата за графичната платформа „%2“; инсталирайте програмата отново (в Debian: пакета libqt6gui6)</source>
        <translation>%1: the program&apos;s plugin for the graphics platform “%2” is missing; install the program again (on Debian: the package libqt6gui6)</translation>
    </message>
</context>
<context>
    <name>FileText</name>
    <message>
        <source>това е папка</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>това е канал (FIFO), а не обикновен файл</source>
        <translation>this is a pipe (FIFO), not a regular file</translation>
    </message>
    <message>
        <source>това е гнездо (socket), а не обикновен файл</source>
        <translation>this is a socket, not a regular file</translation>
    </message>
    <message>
        <source>това е устройство, а не обикновен файл</source>
        <translation>this is a device, not a regular file</translation>
    </message>
    <message>
        <source>това не е обикновен файл</source>
        <translation>this is not a regular file</translation>
    </message>
    <message>
        <source>файлът е по-голям от %1 KiB</source>
        <translation>the file is larger than %1 KiB</translation>
    </message>
</context>
<context>
    <name>ImportText</name>
    <message>
        <source>ред %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>„%1“ не е цяло число от %2 нагоре</source>
        <translation>“%1” is not a whole number from %2 up</translation>
    </message>
    <message>
        <source>непознат изход „%1“</source>
        <translation>unknown outcome “%1”</translation>
    </message>
    <message>
        <source>непозната помощ „%1“</source>
        <translation>unknown help “%1”</translation>
    </message>
    <message>
        <source>„%1“ не е дата и час (ГГГГ-ММ-ДД ЧЧ:ММ)</source>
        <translation>“%1” is not a date and time (YYYY-MM-DD HH:MM)</translation>
    </message>
    <message>
        <source>„%1“ не е номер на опит</source>
        <translation>“%1” is not an attempt’s id</translation>
    </message>
    <message>
        <source>първият ред не е заглавието на таблица с резултати (колони: %1)</source>
        <translation>the first line is not the heading of a results table (columns: %1)</translation>
    </message>
    <message>
        <source>колони: %1 вместо %2</source>
        <translation>columns: %1 instead of %2</translation>
    </message>
</context>
<context>
    <name>MainText</name>
    <message>
        <source>в стандартния изход не може да се пише: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
</context>
<context>
    <name>NotationText</name>
    <message>
        <source>ред %1, колона %2</source>
        <translation>line %1, column %2</translation>
    </message>
    <message>
        <source>текстът е над 64 KiB</source>
        <translation>the text is over 64 KiB</translation>
    </message>
    <message>
        <source>това не е поле</source>
        <translation>this is not a square</translation>
    </message>
    <message>
        <source>разходката има повече от 64 полета</source>
        <translation>the walk has more than 64 squares</translation>
    </message>
    <message>
        <source>полето вече е посетено</source>
        <translation>the square has already been visited</translation>
    </message>
    <message>
        <source>не е ход на коня от %1</source>
        <translation>not a knight’s move from %1</translation>
    </message>
    <message>
        <source>това не е текст в UTF-8</source>
        <translation>this is not UTF-8 text</translation>
    </message>
    <message>
        <source>това не е текст: нулев байт</source>
        <translation>this is not text: a zero byte</translation>
    </message>
    <message>
        <source>няма нито едно поле</source>
        <translation>the walk has no squares</translation>
    </message>
    <message>
        <source>, „%1“</source>
        <translation>, “%1”</translation>
    </message>
    <message>
        <source># Кон на шахматна дъска: разходка по 1 поле</source>
        <translation># A knight on a chessboard: a walk over 1 square</translation>
    </message>
    <message>
        <source># Кон на шахматна дъска: разходка по %1 полета</source>
        <translation># A knight on a chessboard: a walk over %1 squares</translation>
    </message>
    <message>
        <source>няма такава дъска</source>
        <translation>there is no such board</translation>
    </message>
    <message>
        <source>полето не е на дъската %1 × %2</source>
        <translation>the square is not on the %1 × %2 board</translation>
    </message>
</context>
<context>
    <name>PictureText</name>
    <message>
        <source>„%1“: картината може да е само .png или .pdf</source>
        <translation>“%1”: a picture can only be .png or .pdf</translation>
    </message>
    <message>
        <source>„%1“ не може да се запише: %2</source>
        <translation>“%1” cannot be written: %2</translation>
    </message>
</context>
<context>
    <name>PreferencesText</name>
    <message>
        <source>Настройките от „%1“ не са прочетени: %2. Програмата започва както при първото стартиране и няма да ги променя.</source>
        <translation>The settings in “%1” were not read: %2. The program starts as at its first start and will not change them.</translation>
    </message>
    <message>
        <source>Изборът не може да бъде запомнен: настройките в „%1“ не могат да се запишат (файлът или папката са само за четене, или дискът е пълен).</source>
        <translation>The choice cannot be remembered: the settings in “%1” cannot be written (the file or its folder is read-only, or the disk is full).</translation>
    </message>
</context>
<context>
    <name>ProjectorText</name>
    <message>
        <source>Ход %1 от %2</source>
        <translation>Move %1 of %2</translation>
    </message>
    <message>
        <source>Обиколка „%1“</source>
        <translation>Tour “%1”</translation>
    </message>
    <message>
        <source>Галоп на пауза: %1/%2</source>
        <translation>Gallop paused: %1/%2</translation>
    </message>
    <message>
        <source>Галоп: %1/%2, по %3 с на ход</source>
        <translation>Gallop: %1/%2, %3 s a move</translation>
    </message>
    <message>
        <source>Дъска %1 × %2</source>
        <translation>Board %1 × %2</translation>
    </message>
    <message>
        <source>Задача %1</source>
        <translation>Task %1</translation>
    </message>
</context>
<context>
    <name>ResultsCliText</name>
    <message>
        <source>резултатите не могат да бъдат прочетени: %1</source>
        <translation>the results cannot be read: %1</translation>
    </message>
    <message>
        <source>в стандартния изход не може да се пише: %1</source>
        <translation>cannot write to standard output: %1</translation>
    </message>
    <message>
        <source>%1 не е записан: %2</source>
        <translation>%1 was not written: %2</translation>
    </message>
    <message>
        <source>--init-store подготвя сървър: дайте --store postgresql://…</source>
        <translation>--init-store prepares a server: give --store postgresql://…</translation>
    </message>
    <message>
        <source>базата данни не е подготвена: %1</source>
        <translation>the database is not prepared: %1</translation>
    </message>
    <message>
        <source>%1 не може да бъде прочетен: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1 не е таблица с резултати: %2</source>
        <translation>%1 is not a results table: %2</translation>
    </message>
    <message>
        <source>%1: нови опити: %2, вече записани: %3 (в %4)
</source>
        <translation>%1: new attempts: %2, already stored: %3 (in %4)
</translation>
    </message>
    <message>
        <source>опити: записани %1 от %2, после записът в %3 спря: %4; внесете файла отново, записаните няма да се повторят</source>
        <translation>attempts: %1 of %2 stored, then storing in %3 stopped: %4; import the file again, those stored will not be repeated</translation>
    </message>
</context>
<context>
    <name>ResultsText</name>
    <message>
        <source>базата данни е заета от друга програма</source>
        <translation>another program is using the database</translation>
    </message>
    <message>
        <source>базата данни е само за четене</source>
        <translation>the database is read-only</translation>
    </message>
    <message>
        <source>файлът с резултатите е повреден</source>
        <translation>the results file is damaged</translation>
    </message>
    <message>
        <source>папката %1 не може да бъде създадена</source>
        <translation>the folder %1 cannot be made</translation>
    </message>
    <message>
        <source>няма драйвер за SQLite</source>
        <translation>there is no SQLite driver</translation>
    </message>
    <message>
        <source>да</source>
        <translation>yes</translation>
    </message>
    <message>
        <source>с помощника</source>
        <translation>with the assistant</translation>
    </message>
    <message>
        <source>не</source>
        <translation>no</translation>
    </message>
    <message>
        <source>Ученик</source>
        <translation>Pupil</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Решена</source>
        <translation>Solved</translation>
    </message>
    <message>
        <source>Време</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Върнати ходове</source>
        <translation>Moves taken back</translation>
    </message>
    <message>
        <source>Подсказки</source>
        <translation>Hints</translation>
    </message>
    <message>
        <source>Проверки</source>
        <translation>Verdicts</translation>
    </message>
    <message>
        <source>файлът не може да бъде записан: дискът е пълен или файлът е твърде голям</source>
        <translation>the file cannot be written: the disk is full or the file is too large</translation>
    </message>
    <message>
        <source>грешка в базата данни (%1)</source>
        <translation>a database error (%1)</translation>
    </message>
    <message>
        <source>Помощ</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>подсказки</source>
        <translation>hints</translation>
    </message>
    <message>
        <source>проверки</source>
        <translation>verdicts</translation>
    </message>
    <message>
        <source>довършване</source>
        <translation>completion</translation>
    </message>
    <message>
        <source>брой продължения</source>
        <translation>onward moves</translation>
    </message>
    <message>
        <source>показана обиколка</source>
        <translation>tour shown</translation>
    </message>
    <message>
        <source>файлът е база данни на друга програма</source>
        <translation>the file is another program&apos;s database</translation>
    </message>
    <message>
        <source>чакащите резултати в %1 не могат да бъдат прочетени: %2</source>
        <translation>the results waiting in %1 cannot be read: %2</translation>
    </message>
    <message>
        <source>%1; не може да бъде запазен и на този компютър: %2</source>
        <translation>%1; it cannot be kept on this computer either: %2</translation>
    </message>
    <message>
        <source>опашката не може да бъде записана</source>
        <translation>the waiting results cannot be written</translation>
    </message>
    <message>
        <source>файлът с резултатите беше изтрит или заменен, докато се записваше</source>
        <translation>the results file was deleted or replaced while it was written</translation>
    </message>
    <message>
        <source>в папката %1 не може да се пише</source>
        <translation>the folder %1 cannot be written to</translation>
    </message>
    <message>
        <source>връзката %1 сочи към файл, който го няма</source>
        <translation>the link %1 points to a file that is not there</translation>
    </message>
    <message>
        <source>Дъска</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>Цел</source>
        <translation>Goal</translation>
    </message>
    <message>
        <source>Време в секунди</source>
        <translation>Time in seconds</translation>
    </message>
    <message>
        <source>Целево време в секунди</source>
        <translation>Target time in seconds</translation>
    </message>
    <message>
        <source>В целевото време</source>
        <translation>Within target</translation>
    </message>
    <message>
        <source>Дата и час</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Номер на опита</source>
        <translation>Attempt id</translation>
    </message>
    <message>
        <source>затворена</source>
        <translation>closed</translation>
    </message>
    <message>
        <source>отворена</source>
        <translation>open</translation>
    </message>
</context>
<context>
    <name>ServerText</name>
    <message>
        <source>„%1“ не е адрес на сървър с резултати: %2</source>
        <translation>“%1” is not the address of a results server: %2</translation>
    </message>
    <message>
        <source>адресът започва с postgresql://</source>
        <translation>the address begins with postgresql://</translation>
    </message>
    <message>
        <source>портът „%1“ не е число от 1 до 65535</source>
        <translation>the port “%1” is not a number from 1 to 65535</translation>
    </message>
    <message>
        <source>непозната настройка „%1“</source>
        <translation>unknown setting “%1”</translation>
    </message>
    <message>
        <source>липсва името на базата данни (…/ИМЕ)</source>
        <translation>the database’s name is missing (…/NAME)</translation>
    </message>
    <message>
        <source>липсва потребителят (postgresql://ПОТРЕБИТЕЛ@…)</source>
        <translation>the user is missing (postgresql://USER@…)</translation>
    </message>
    <message>
        <source>липсва сървърът</source>
        <translation>the server is missing</translation>
    </message>
    <message>
        <source>сървърът %1 не прие потребителя %2 с тази парола</source>
        <translation>the server %1 did not accept the user %2 with this password</translation>
    </message>
    <message>
        <source>на сървъра %1 няма база данни %2</source>
        <translation>the server %1 has no database %2</translation>
    </message>
    <message>
        <source>потребителят %1 няма право на това на сървъра %2</source>
        <translation>the user %1 may not do this on the server %2</translation>
    </message>
    <message>
        <source>базата данни %1 още не е подготвена: учителят да изпълни --init-store</source>
        <translation>the database %1 is not prepared yet: the teacher should run --init-store</translation>
    </message>
    <message>
        <source>сървърът %1 не е намерен</source>
        <translation>the server %1 was not found</translation>
    </message>
    <message>
        <source>сървърът %1 не отговаря</source>
        <translation>the server %1 does not answer</translation>
    </message>
    <message>
        <source>грешка на сървъра %1 (%2)</source>
        <translation>an error on the server %1 (%2)</translation>
    </message>
    <message>
        <source>няма драйвер за PostgreSQL (пакетът libqt6sql6-psql)</source>
        <translation>there is no PostgreSQL driver (the package libqt6sql6-psql)</translation>
    </message>
    <message>
        <source>Базата данни %1 е подготвена до версия %2.</source>
        <translation>The database %1 is prepared up to version %2.</translation>
    </message>
    <message>
        <source>Базата данни %1 вече е подготвена (версия %2): нищо не е променено.</source>
        <translation>The database %1 is already prepared (version %2): nothing was changed.</translation>
    </message>
    <message>
        <source>Ролята %1 вече съществува; паролата ѝ не е променена.</source>
        <translation>The role %1 exists already; its password was not changed.</translation>
    </message>
    <message>
        <source>Учениците влизат като %1 с парола %2. На всеки компютър в стаята сложете в /etc/xdg/kon-obikolka/knight-tour.conf реда:</source>
        <translation>Pupils log in as %1 with the password %2. On every computer of the room, put into /etc/xdg/kon-obikolka/knight-tour.conf the line:</translation>
    </message>
</context>
<context>
    <name>SoundText</name>
    <message>
        <source>„%1“ липсва</source>
        <translation>“%1” is missing</translation>
    </message>
    <message>
        <source>„%1“ не се зарежда: %2</source>
        <translation>“%1” does not load: %2</translation>
    </message>
    <message>
        <source>„%1“ няма функцията %2</source>
        <translation>“%1” has no function %2</translation>
    </message>
</context>
<context>
    <name>SpokenText</name>
    <message>
        <source>Поле %1</source>
        <translation>Square %1</translation>
    </message>
    <message>
        <source>, ход %1</source>
        <translation>, move %1</translation>
    </message>
    <message>
        <source>, възможен ход</source>
        <translation>, possible move</translation>
    </message>
    <message>
        <source>, тук е конят</source>
        <translation>, the knight is here</translation>
    </message>
    <message>
        <source>, посетено в галопа</source>
        <translation>, visited in the gallop</translation>
    </message>
    <message>
        <source>Ходът е върнат. Конят е на %1, ход %2.</source>
        <translation>Move taken back. The knight is on %1, move %2.</translation>
    </message>
    <message>
        <source>Ход %1: %2.</source>
        <translation>Move %1: %2.</translation>
    </message>
    <message>
        <source> Обиколката е пълна.</source>
        <translation> The tour is complete.</translation>
    </message>
    <message>
        <source> Задънена улица: няма зелени полета. „Ход назад“ връща хода.</source>
        <translation> Dead end: no green squares. “Take back” takes the move back.</translation>
    </message>
</context>
<context>
    <name>SystemErrorText</name>
    <message>
        <source>няма такъв файл или папка</source>
        <translation>no such file or folder</translation>
    </message>
    <message>
        <source>няма права за достъп</source>
        <translation>permission denied</translation>
    </message>
    <message>
        <source>действието не е позволено</source>
        <translation>the operation is not permitted</translation>
    </message>
    <message>
        <source>това е папка</source>
        <translation>this is a folder</translation>
    </message>
    <message>
        <source>част от пътя не е папка</source>
        <translation>a part of the path is not a folder</translation>
    </message>
    <message>
        <source>няма място на диска</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>квотата на диска е изчерпана</source>
        <translation>the disk quota is used up</translation>
    </message>
    <message>
        <source>файлът надхвърля позволения размер</source>
        <translation>the file exceeds the allowed size</translation>
    </message>
    <message>
        <source>файловата система е само за четене</source>
        <translation>the file system is read-only</translation>
    </message>
    <message>
        <source>входно-изходна грешка</source>
        <translation>input/output error</translation>
    </message>
    <message>
        <source>не е отворен</source>
        <translation>not open</translation>
    </message>
    <message>
        <source>отсрещната страна на канала е затворена</source>
        <translation>the other end of the pipe is closed</translation>
    </message>
    <message>
        <source>името е твърде дълго</source>
        <translation>the name is too long</translation>
    </message>
    <message>
        <source>твърде много символни връзки</source>
        <translation>too many symbolic links</translation>
    </message>
    <message>
        <source>отворени са твърде много файлове</source>
        <translation>too many files are open</translation>
    </message>
    <message>
        <source>няма такова устройство</source>
        <translation>no such device</translation>
    </message>
    <message>
        <source>устройството или файлът е зает</source>
        <translation>the device or file is busy</translation>
    </message>
    <message>
        <source>файлът се използва</source>
        <translation>the file is in use</translation>
    </message>
    <message>
        <source>файлът вече съществува</source>
        <translation>the file already exists</translation>
    </message>
    <message>
        <source>няма достатъчно памет</source>
        <translation>not enough memory</translation>
    </message>
    <message>
        <source>системна грешка %1</source>
        <translation>system error %1</translation>
    </message>
</context>
<context>
    <name>TaskText</name>
    <message>
        <source>Дъска %1 × %2</source>
        <translation>Board %1 × %2</translation>
    </message>
    <message>
        <source>от %1</source>
        <translation>from %1</translation>
    </message>
    <message>
        <source>затворена обиколка</source>
        <translation>closed tour</translation>
    </message>
    <message>
        <source>без помощ</source>
        <translation>no help</translation>
    </message>
    <message>
        <source>зелени полета</source>
        <translation>green squares</translation>
    </message>
    <message>
        <source>без %1</source>
        <translation>no %1</translation>
    </message>
    <message>
        <source> и </source>
        <translation> or </translation>
    </message>
    <message>
        <source>пълна обиколка</source>
        <translation>full tour</translation>
    </message>
    <message>
        <source>„%1“</source>
        <translation>“%1”</translation>
    </message>
    <message>
        <source>с дадено начало %1</source>
        <translation>with the beginning %1 given</translation>
    </message>
    <message>
        <source>%1 мин</source>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 мин %2 с</source>
        <translation>%1 min %2 s</translation>
    </message>
</context>
<context>
    <name>VerdictText</name>
    <message>
        <source>Да: от тази позиция конят още може да обходи всички полета и да завърши на ход от първото поле – затворена обиколка.</source>
        <translation>Yes: from this position the knight can still visit every square and end a knight’s move from the first square – a closed tour.</translation>
    </message>
    <message>
        <source>Да: от тази позиция конят още може да обходи всички полета.</source>
        <translation>Yes: from this position the knight can still visit every square.</translation>
    </message>
    <message>
        <source>Не: от полето %1 конят няма свободно поле, на което да скочи – задънена улица.</source>
        <translation>No: from %1 the knight has no free square to jump to – a dead end.</translation>
    </message>
    <message>
        <source>и двата му съседа са заети</source>
        <translation>both of its neighbours are taken</translation>
    </message>
    <message>
        <source>всичките %1 полета, от които конят стига до него, са заети</source>
        <translation>all %1 squares from which the knight reaches it are taken</translation>
    </message>
    <message>
        <source>Не: полетата %1 могат да бъдат само последни, защото до всяко от тях води само един свободен ход, а последно е само едно поле.</source>
        <translation>No: squares %1 can each only be last, because only one free move leads to each of them, but a tour has only one last square.</translation>
    </message>
    <message>
        <source>Не: свободните полета са разделени на %1 части, между които конят не може да премине; например полетата %2 са в различни части.</source>
        <translation>No: the free squares are split into %1 parts that the knight cannot move between; for example, squares %2 are in different parts.</translation>
    </message>
    <message>
        <source>Не: полето %1 може да бъде само последно, но конят сменя цвета на полето с всеки ход и ще завърши обиколката на поле с другия цвят.</source>
        <translation>No: square %1 can only be last, but the knight changes square colour with every move and will end the tour on a square of the other colour.</translation>
    </message>
    <message>
        <source>Не: разходката е пълна, но последното поле %1 не е на ход на коня от първото поле %2, така че обиколката е отворена.</source>
        <translation>No: the walk is complete, but the last square %1 is not a knight’s move from the first square %2, so the tour is open.</translation>
    </message>
    <message>
        <source>Не: бяха изпробвани всички продължения и нито едно не обхожда цялата дъска.</source>
        <translation>No: every continuation was tried, and none visits the whole board.</translation>
    </message>
    <message>
        <source>Не е ясно: времето за проверка изтече, преди да бъде намерен отговор.</source>
        <translation>Unclear: the time for checking ran out before an answer was found.</translation>
    </message>
    <message>
        <source>%1 и %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>Не: конят вече не може да стигне до полето %1: %2.</source>
        <translation>No: the knight can no longer reach square %1: %2.</translation>
    </message>
    <message>
        <source>Последно може да бъде само полето %1, до което води само един ход, затова конят трябва да влезе във всяко от тях по единия от двата му хода и да излезе по другия</source>
        <translation>Only %1, to which a single move leads, can be last, so the knight must enter each of them by one of its two moves and leave by the other</translation>
    </message>
    <message>
        <source>Конят трябва да влезе във всяко от тях по единия от двата му хода и да излезе по другия</source>
        <translation>The knight must enter each of them by one of its two moves and leave by the other</translation>
    </message>
    <message>
        <source>Не: до всяко от полетата %1 водят само по два свободни хода и единият е от полето %2, където е конят. %3, а от %2 конят ще скочи само веднъж – към едно от тях.</source>
        <translation>No: only two free moves lead to each of the squares %1, and one of them is from %2, where the knight is. %3, but the knight will jump from %2 only once – to one of them.</translation>
    </message>
    <message>
        <source>Не: до всяко от полетата %1 водят само по два свободни хода и единият е от полето %2. %3, а през %2 конят минава само веднъж и може да свърже само две от тях.</source>
        <translation>No: only two free moves lead to each of the squares %1, and one of them is from %2. %3, but the knight passes through %2 only once and can join only two of them.</translation>
    </message>
    <message>
        <source>Не: до първото поле %1 вече не води нито едно свободно поле, така че обиколката не може да се затвори – конят няма откъде да се върне.</source>
        <translation>No: no free square leads to the first square %1 any more, so the tour cannot be closed – the knight has no way back.</translation>
    </message>
</context>
<context>
    <name>WalkSourceText</name>
    <message>
        <source>стандартният вход</source>
        <translation>standard input</translation>
    </message>
    <message>
        <source>%1 не може да се прочете: %2</source>
        <translation>%1 cannot be read: %2</translation>
    </message>
    <message>
        <source>файлът „%1“</source>
        <translation>the file “%1”</translation>
    </message>
    <message>
        <source>%1: разходката е на дъска %2 × %3, а от командния ред се четат само разходки на 8 × 8</source>
        <translation>%1: the walk is on a %2 × %3 board, and the command line reads walks on 8 × 8 only</translation>
    </message>
</context>
<context>
    <name>WorksheetText</name>
    <message>
        <source>Име:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Клас:</source>
        <translation>Class:</translation>
    </message>
    <message>
        <source>Дата:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Обиколка на коня: пъзел %1</source>
        <translation>Knight’s tour: puzzle %1</translation>
    </message>
    <message>
        <source>Пъзел %1</source>
        <translation>Puzzle %1</translation>
    </message>
    <message>
        <source>„%1“: работният лист може да е само .pdf</source>
        <translation>“%1”: a worksheet can only be a .pdf</translation>
    </message>
    <message>
        <source>„%1“ не може да се запише: %2</source>
        <translation>“%1” cannot be written: %2</translation>
    </message>
    <message>
        <source>лесно</source>
        <translation>easy</translation>
    </message>
    <message>
        <source>средно</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>трудно</source>
        <translation>hard</translation>
    </message>
    <message>
        <source>Впишете липсващите числа в празните полета. Всяко число от 1 до %1 стои точно веднъж, а всяко следващо число е на един ход на коня от предишното. Конят се движи като буквата Г: две полета напред и едно встрани, както на рисунката.</source>
        <translation>Write the missing numbers in the empty squares. Each number from 1 to %1 stands exactly once, and each next number is one knight&apos;s move from the one before. The knight moves like the letter L: two squares straight on and one to the side, as in the drawing.</translation>
    </message>
    <message>
        <source>Обиколката е затворена: от %1 конят стига с един ход до 1.</source>
        <translation>The tour is closed: from %1 the knight reaches 1 in one move.</translation>
    </message>
    <message>
        <source>● конят, ○ където стига</source>
        <translation>● the knight, ○ where it reaches</translation>
    </message>
    <message>
        <source>%1 — пъзел %2 от %3</source>
        <translation>%1 — puzzle %2 of %3</translation>
    </message>
    <message>
        <source>Отговори: %1</source>
        <translation>Answers: %1</translation>
    </message>
    <message>
        <source>%1 × %2, %3, затворени обиколки, серия %4</source>
        <translation>%1 × %2, %3, closed tours, seed %4</translation>
    </message>
    <message>
        <source>%1 × %2, %3, серия %4</source>
        <translation>%1 × %2, %3, seed %4</translation>
    </message>
    <message>
        <source>Обиколка на коня: работен лист, %1</source>
        <translation>Knight&apos;s tour: worksheet, %1</translation>
    </message>
    <message>
        <source>Обиколка на коня: отговори, %1</source>
        <translation>Knight&apos;s tour: answers, %1</translation>
    </message>
    <message>
        <source>-отговори</source>
        <translation>-key</translation>
    </message>
</context>
<context>
    <name>knight::Assistant</name>
    <message>
        <source>Подсказка: %1.</source>
        <translation>Hint: %1.</translation>
    </message>
    <message>
        <source> Използвани подсказки: %1, върнати ходове: %2.</source>
        <translation> Hints used: %1, moves taken back: %2.</translation>
    </message>
    <message>
        <source>Задънена улица: няма зелени полета. С „Ход назад“ можете да върнете хода и да опитате друг.</source>
        <translation>Dead end: no green squares. With “Take back” you can take the move back and try another.</translation>
    </message>
    <message>
        <source>Да: от всяко поле на дъската може да започне затворена обиколка.</source>
        <translation>Yes: a closed tour can start from every square of the board.</translation>
    </message>
    <message>
        <source>Да: от всяко поле на дъската може да започне пълна обиколка.</source>
        <translation>Yes: a complete tour can start from every square of the board.</translation>
    </message>
    <message>
        <source>Да: от тази позиция конят още може да обходи всички полета, като стъпи на всяко дадено число с неговия ход.</source>
        <translation>Yes: from this position the knight can still visit every square, landing on each given number at its move.</translation>
    </message>
    <message>
        <source>Не: на тази дъска няма затворена обиколка.</source>
        <translation>No: this board has no closed tour.</translation>
    </message>
    <message>
        <source>Не: на тази дъска няма пълна обиколка.</source>
        <translation>No: this board has no complete tour.</translation>
    </message>
    <message>
        <source>Да, но не от всяко поле: пълна обиколка на тази дъска може да започне от %1 от %2 полета.</source>
        <translation>Yes, but not from every square: a complete tour of this board can start on %1 of its %2 squares.</translation>
    </message>
    <message>
        <source>Пълна обиколка: конят обходи всичките %1 полета и обиколката е затворена – от последното поле има ход до първото.</source>
        <translation>Complete tour: the knight has visited all %1 squares, and the tour is closed – there is a move from the last square to the first.</translation>
    </message>
    <message>
        <source>Пълна обиколка: конят обходи всичките %1 полета. Обиколката е отворена – от последното поле няма ход до първото.</source>
        <translation>Complete tour: the knight has visited all %1 squares. The tour is open – there is no move from the last square to the first.</translation>
    </message>
</context>
<context>
    <name>knight::ClassView</name>
    <message>
        <source>Класът</source>
        <translation>The class</translation>
    </message>
    <message>
        <source>Таблицата не може да бъде прочетена: %1.</source>
        <translation>The table cannot be read: %1.</translation>
    </message>
    <message>
        <source>%1, задача %2: опити %3; помощ: %4</source>
        <translation>%1, task %2: attempts %3; help: %4</translation>
    </message>
</context>
<context>
    <name>knight::GallopControl</name>
    <message>
        <source>%1 с</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Галопът свърши.</source>
        <translation>The gallop is over.</translation>
    </message>
    <message>
        <source>Галоп: ход %1, %2.</source>
        <translation>Gallop: move %1, %2.</translation>
    </message>
    <message>
        <source>Темпо на галопа: %1 на ход.</source>
        <translation>Gallop speed: %1 a move.</translation>
    </message>
    <message>
        <source>Пауза на ход %1 от %2: F8 продължава, F9 и Shift+F9 местят с по един ход.</source>
        <translation>Paused at move %1 of %2: F8 goes on, F9 and Shift+F9 move one step.</translation>
    </message>
    <message>
        <source>Галопът продължава.</source>
        <translation>The gallop goes on.</translation>
    </message>
</context>
<context>
    <name>knight::GallopSound</name>
    <message>
        <source>Звукът не е достъпен: звуковата система не отговаря.</source>
        <translation>Sound is not available: the sound system does not answer.</translation>
    </message>
    <message>
        <source>Звукът не е достъпен: модулът му не се зарежда (%1).</source>
        <translation>The sound is not available: its module does not load (%1).</translation>
    </message>
</context>
<context>
    <name>knight::GuideWindow</name>
    <message>
        <source>Упътване</source>
        <translation>Guide</translation>
    </message>
</context>
<context>
    <name>knight::MainWindow</name>
    <message>
        <source>Описание</source>
        <translation>Description</translation>
    </message>
</context>
<context>
    <name>knight::Pictures</name>
    <message>
        <source>Картината не е запазена: %1.</source>
        <translation>The picture was not saved: %1.</translation>
    </message>
    <message>
        <source>Запази картина</source>
        <translation>Save picture</translation>
    </message>
    <message>
        <source>Картина PNG (*.png);;Документ PDF (*.pdf)</source>
        <translation>PNG picture (*.png);;PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>дъска.png</source>
        <translation>board.png</translation>
    </message>
</context>
<context>
    <name>knight::PracticeAids</name>
    <message>
        <source>Полето %1 вече е посетено.</source>
        <translation>Square %1 has already been visited.</translation>
    </message>
    <message>
        <source>Конят не може да скочи от %2 на %1.</source>
        <translation>The knight cannot jump from %2 to %1.</translation>
    </message>
</context>
<context>
    <name>knight::PuzzlePlay</name>
    <message>
        <source>Пъзел: стигнете всяко дадено число точно с неговия ход. Започнете от полето с 1.</source>
        <translation>Puzzle: reach each given number exactly at its move. Start on the square with 1.</translation>
    </message>
    <message>
        <source>Не може: на полето %1 е дадено числото %2, а това е ход %3.</source>
        <translation>Not allowed: %1 is given the number %2, and this is move %3.</translation>
    </message>
    <message>
        <source>Не може: ход %1 е на полето %2, където е дадено числото %1.</source>
        <translation>Not allowed: move %1 is on %2, where the number %1 is given.</translation>
    </message>
    <message>
        <source>Разходката не следва числата на пъзела, затова пъзелът приключи.</source>
        <translation>The walk does not follow the puzzle’s numbers, so the puzzle has ended.</translation>
    </message>
    <message>
        <source>Пъзелът е довършен от помощника. Опитайте нов пъзел сами!</source>
        <translation>The assistant completed the puzzle. Try a new one yourself!</translation>
    </message>
    <message>
        <source>Браво! Пъзелът е решен: всяко число е на мястото си.</source>
        <translation>Well done! The puzzle is solved: every number is in its place.</translation>
    </message>
    <message>
        <source>Не: от тази позиция нито едно продължение не минава през дадените числа в техния ред.</source>
        <translation>No: from this position no continuation passes the given numbers in their order.</translation>
    </message>
    <message>
        <source>Не е ясно: времето за проверка изтече, преди да бъде намерен отговор.</source>
        <translation>Unclear: the time for checking ran out before an answer was found.</translation>
    </message>
</context>
<context>
    <name>knight::ResultsDialog</name>
    <message>
        <source>Резултати</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Резултатите не могат да бъдат прочетени: %1.</source>
        <translation>The results cannot be read: %1.</translation>
    </message>
    <message>
        <source>Всички ученици</source>
        <translation>All pupils</translation>
    </message>
    <message>
        <source>Всички задачи</source>
        <translation>All tasks</translation>
    </message>
    <message>
        <source>Задача %1</source>
        <translation>Task %1</translation>
    </message>
    <message>
        <source>Запази CSV…</source>
        <translation>Save CSV…</translation>
    </message>
    <message>
        <source>Запази резултатите</source>
        <translation>Save the results</translation>
    </message>
    <message>
        <source>Таблица CSV (*.csv)</source>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>резултати.csv</source>
        <translation>results.csv</translation>
    </message>
    <message>
        <source>Резултатите не са запазени: %1.</source>
        <translation>The results were not saved: %1.</translation>
    </message>
    <message>
        <source>Още няма резултати: опитът на ученик се записва, когато той реши задача от „Задачи“ или я остави, след като е направил поне един свой ход.</source>
        <translation>No results yet: a pupil&apos;s attempt is stored when they solve a task from “Tasks”, or leave it after at least one move of their own.</translation>
    </message>
</context>
<context>
    <name>knight::SquareLabel</name>
    <message>
        <source>, продължения: %1</source>
        <translation>, onward moves: %1</translation>
    </message>
    <message>
        <source>, дадено число %1</source>
        <translation>, given number %1</translation>
    </message>
    <message>
        <source>, начало на задачата</source>
        <translation>, where the task begins</translation>
    </message>
</context>
<context>
    <name>knight::TaskDialog</name>
    <message>
        <source>Задачи</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>№</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Задача</source>
        <translation>Task</translation>
    </message>
    <message>
        <source>Целево време</source>
        <translation>Target time</translation>
    </message>
    <message>
        <source>Най-добро време</source>
        <translation>Best time</translation>
    </message>
    <message>
        <source>Започни</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Друг ученик…</source>
        <translation>Another pupil…</translation>
    </message>
    <message>
        <source>Ученик: %1</source>
        <translation>Pupil: %1</translation>
    </message>
    <message>
        <source>Най-добрите времена не могат да се прочетат: %1.</source>
        <translation>The best times cannot be read: %1.</translation>
    </message>
</context>
<context>
    <name>knight::TaskPlay</name>
    <message>
        <source>Задачи</source>
        <translation>Tasks</translation>
    </message>
    <message>
        <source>Име на ученика:</source>
        <translation>Pupil’s name:</translation>
    </message>
    <message>
        <source>Задача %1: %2. Целево време %3.</source>
        <translation>Task %1: %2. Target time %3.</translation>
    </message>
    <message>
        <source>Задачата започва от %1.</source>
        <translation>The task starts on %1.</translation>
    </message>
    <message>
        <source>Задача %1 е довършена от помощника. Опитайте я сами!</source>
        <translation>Task %1 was completed by the assistant. Try it yourself!</translation>
    </message>
    <message>
        <source>Браво! Задача %1 е решена за %2, в целевото време %3.</source>
        <translation>Well done! Task %1 is solved in %2, within the target time of %3.</translation>
    </message>
    <message>
        <source>Браво! Задача %1 е решена за %2 (целевото време е %3).</source>
        <translation>Well done! Task %1 is solved in %2 (the target time is %3).</translation>
    </message>
    <message>
        <source>Задача %1 не позволява тази помощ.</source>
        <translation>Task %1 does not allow this help.</translation>
    </message>
    <message>
        <source>Резултатът не е записан в базата данни: %1.</source>
        <translation>The result was not stored in the database: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Чакащи резултати на този компютър: %n. Записват се, щом базата данни ги приеме.</source>
        <translation>
            <numerusform>One result waits on this computer. It is stored as soon as the database takes it.</numerusform>
            <numerusform>%n results wait on this computer. They are stored as soon as the database takes them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Записани са и чакащите резултати: %n.</source>
        <translation>
            <numerusform>The result that waited is stored too.</numerusform>
            <numerusform>The %n results that waited are stored too.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Резултати, които чакат сървъра: %n. Изпращат се, щом той отговори.</source>
        <translation>
            <numerusform>%n result waits for the server. It is sent as soon as the server answers.</numerusform>
            <numerusform>%n results wait for the server. They are sent as soon as the server answers.</numerusform>
        </translation>
    </message>
    <message>
        <source>Задача %1 е оставена и записана като нерешена: обходени %2 от %3 полета.</source>
        <translation>Task %1 was left and is stored as not solved: %2 of %3 squares visited.</translation>
    </message>
    <message>
        <source>%1 · задача %2 · %3</source>
        <translation>%1 · task %2 · %3</translation>
    </message>
    <message>
        <source>Всички полета са обходени, но обиколката не е затворена: от %1 няма ход до %2. Върнете няколко хода и опитайте по друг начин.</source>
        <translation>Every square is visited, but the tour is not closed: there is no move from %1 to %2. Take a few moves back and try another way.</translation>
    </message>
    <message>
        <source>Задачата не започва без име на ученика: опитите се записват под него.</source>
        <translation>A task does not start without the pupil&apos;s name: attempts are stored under it.</translation>
    </message>
    <message>
        <source>Разходката не е от задачата, затова задачата е оставена.</source>
        <translation>The walk is not the task&apos;s, so the task is left.</translation>
    </message>
</context>
<context>
    <name>knight::WalkAutosave</name>
    <message>
        <source>Разходката не може да се запази в „%1“ за следващото пускане: %2.</source>
        <translation>The walk cannot be kept in “%1” for the next start: %2.</translation>
    </message>
</context>
<context>
    <name>knight::WalkFiles</name>
    <message>
        <source>Разходки (*.txt);;Всички файлове (*)</source>
        <translation>Walks (*.txt);;All files (*)</translation>
    </message>
    <message>
        <source>%1 не е разходка: %2.</source>
        <translation>%1 is not a walk: %2.</translation>
    </message>
    <message>
        <source>Файлът „%1“ не може да се отвори: %2.</source>
        <translation>The file “%1” cannot be opened: %2.</translation>
    </message>
    <message>
        <source>Файлът „%1“</source>
        <translation>The file “%1”</translation>
    </message>
    <message>
        <source>Разходката не е запазена във файла „%1“: %2.</source>
        <translation>The walk was not saved to the file “%1”: %2.</translation>
    </message>
    <message>
        <source>Отвори разходка</source>
        <translation>Open walk</translation>
    </message>
    <message>
        <source>Запази разходката</source>
        <translation>Save walk</translation>
    </message>
    <message>
        <source>разходка.txt</source>
        <translation>walk.txt</translation>
    </message>
    <message>
        <source>Текстът от буфера</source>
        <translation>The pasted text</translation>
    </message>
</context>
<context>
    <name>knight::WorksheetDialog</name>
    <message>
        <source>Затворени обиколки</source>
        <translation>Closed tours</translation>
    </message>
    <message>
        <source>Работен лист</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>Лесно</source>
        <translation>Easy</translation>
    </message>
    <message>
        <source>Средно</source>
        <translation>Medium</translation>
    </message>
    <message>
        <source>Трудно</source>
        <translation>Hard</translation>
    </message>
    <message>
        <source>Дъска:</source>
        <translation>Board:</translation>
    </message>
    <message>
        <source>Ниво:</source>
        <translation>Level:</translation>
    </message>
    <message>
        <source>Брой пъзели:</source>
        <translation>Puzzles:</translation>
    </message>
    <message>
        <source>Запази работен лист</source>
        <translation>Save worksheet</translation>
    </message>
    <message>
        <source>Документ PDF (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>работен-лист.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>Пъзелите се подготвят…</source>
        <translation>Making the puzzles…</translation>
    </message>
    <message>
        <source>Отказ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Тази дъска няма обиколки от избрания вид.</source>
        <translation>This board has no tours of the kind chosen.</translation>
    </message>
    <message>
        <source>нова</source>
        <translation>new</translation>
    </message>
    <message>
        <source>Направи листа…</source>
        <translation>Make the sheets…</translation>
    </message>
    <message>
        <source>Серия:</source>
        <translation>Seed:</translation>
    </message>
    <message numerus="yes">
        <source>Записани са пъзели: %n в „%1“, отговорите – в „%2“. Същите пъзели дава серия %3.</source>
        <translation>
            <numerusform>%n puzzle written to “%1”, the answers to “%2”. Seed %3 gives the same puzzles.</numerusform>
            <numerusform>%n puzzles written to “%1”, the answers to “%2”. Seed %3 gives the same puzzles.</numerusform>
        </translation>
    </message>
    <message>
        <source>Дъската няма повече различни пъзели от това ниво.</source>
        <translation>The board has no more different puzzles of this level.</translation>
    </message>
    <message>
        <source>Серията, отпечатана горе на страниците на лист, дава същите пъзели. Празно: нови пъзели.</source>
        <translation>The seed printed at the top of a sheet&apos;s pages gives the same puzzles again. Empty: new puzzles.</translation>
    </message>
</context>
</TS>
