<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>GameClock</name>
    <message>
        <source>Пауза</source>
        <comment>the title of a paused game</comment>
        <translation>Paused</translation>
    </message>
</context>
<context>
    <name>TFormAbout</name>
    <message>
        <source>About Gemrow</source>
        <translation>About Gemrow</translation>
    </message>
    <message>
        <source>Значок игры</source>
        <translation>Game icon</translation>
    </message>
    <message>
        <source>Игра Gemrow</source>
        <translation>Gemrow game</translation>
    </message>
    <message>
        <source>Версия %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Написал сию программу:</source>
        <translation>Written by:</translation>
    </message>
    <message>
        <source>Команда Gemrow</source>
        <translation>The Gemrow team</translation>
    </message>
    <message>
        <source>Домашняя страничка автора:</source>
        <translation>Author&apos;s home page:</translation>
    </message>
    <message>
        <source>E-Mail автора:</source>
        <translation>Author&apos;s e-mail:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TFormMain</name>
    <message>
        <source>Ваш счет:</source>
        <translation>Score:</translation>
    </message>
    <message>
        <source>Следующие три:</source>
        <translation>Next three:</translation>
    </message>
    <message>
        <source>Рекорд:</source>
        <translation>Best:</translation>
    </message>
    <message>
        <source>Игровое поле</source>
        <translation>Game board</translation>
    </message>
    <message>
        <source>Игра</source>
        <translation>Game</translation>
    </message>
    <message>
        <source>Новая</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Загрузить</source>
        <translation>Load</translation>
    </message>
    <message>
        <source>Сохранить</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Закончить</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Пауза</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Отменить ход</source>
        <translation>Undo move</translation>
    </message>
    <message>
        <source>Выход</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Настройки</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>?</source>
        <comment>the help menu</comment>
        <translation>?</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Hall of fame</translation>
    </message>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>О программе</source>
        <translation>About</translation>
    </message>
    <message>
        <source>%1 - %2</source>
        <comment>the best result&apos;s player name and play time</comment>
        <translation>%1 - %2</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>TFormPass</name>
    <message>
        <source>Запрос пароля</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Игрок</source>
        <comment>the password prompt&apos;s name before any game asked</comment>
        <translation>Player</translation>
    </message>
    <message>
        <source>%1, введите пароль:</source>
        <translation>%1, enter the password:</translation>
    </message>
</context>
<context>
    <name>TFormResult</name>
    <message>
        <source>Результат</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Ваш счет:</source>
        <translation>Your score:</translation>
    </message>
    <message>
        <source>Ваше время:</source>
        <translation>Your time:</translation>
    </message>
    <message>
        <source>Ваше место:</source>
        <translation>Your place:</translation>
    </message>
    <message>
        <source>Ваш счет: %1</source>
        <translation>Your score: %1</translation>
    </message>
    <message>
        <source>Ваше время: %1</source>
        <translation>Your time: %1</translation>
    </message>
    <message>
        <source>Ваше место: %1</source>
        <translation>Your place: %1</translation>
    </message>
</context>
<context>
    <name>TFormSetup</name>
    <message>
        <source> Следующие шары </source>
        <translation> Next balls </translation>
    </message>
    <message>
        <source> Анимация </source>
        <translation> Animation </translation>
    </message>
    <message>
        <source> Звук </source>
        <translation> Sound </translation>
    </message>
    <message>
        <source> Вид </source>
        <translation> View </translation>
    </message>
    <message>
        <source> Язык </source>
        <translation> Language </translation>
    </message>
    <message>
        <source>Не показывать</source>
        <translation>Don&apos;t show</translation>
    </message>
    <message>
        <source>Только цвета</source>
        <translation>Colours only</translation>
    </message>
    <message>
        <source>Цвета и на поле</source>
        <translation>Colours and cells</translation>
    </message>
    <message>
        <source>Как на рабочем столе</source>
        <translation>Desktop language</translation>
    </message>
    <message>
        <source>Имя игрока:</source>
        <translation>Player name:</translation>
    </message>
    <message>
        <source>Имя игрока во время игры редактировать нельзя!</source>
        <translation>The player name cannot be changed during a game!</translation>
    </message>
    <message>
        <source>Удаление линии</source>
        <translation>Line removal</translation>
    </message>
    <message>
        <source>Перемещение шара</source>
        <translation>Ball movement</translation>
    </message>
    <message>
        <source>Выделенный шар</source>
        <translation>Ball selected</translation>
    </message>
    <message>
        <source>Переместить нельзя</source>
        <translation>Cannot move</translation>
    </message>
    <message>
        <source>Победа / неудача</source>
        <translation>Win / loss</translation>
    </message>
    <message>
        <source>Значки на шарах</source>
        <translation>Marks on balls</translation>
    </message>
    <message>
        <source>Масштаб:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Отмена</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Настройки Gemrow</source>
        <translation>Gemrow settings</translation>
    </message>
</context>
<context>
    <name>TFormStats</name>
    <message>
        <source>Дата</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Счёт</source>
        <translation>Score</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Ходы</source>
        <translation>Moves</translation>
    </message>
    <message>
        <source>Линии</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Конец</source>
        <translation>End</translation>
    </message>
    <message>
        <source>Поле заполнено</source>
        <translation>Board full</translation>
    </message>
    <message>
        <source>Закончена</source>
        <translation>Ended</translation>
    </message>
    <message>
        <source>Сутки игры</source>
        <translation>A day of play</translation>
    </message>
    <message>
        <source>Статистика Gemrow</source>
        <translation>Gemrow statistics</translation>
    </message>
    <message>
        <source>Игрок:</source>
        <translation>Player:</translation>
    </message>
    <message>
        <source>Сыграно игр:</source>
        <translation>Games played:</translation>
    </message>
    <message>
        <source>Лучший счёт:</source>
        <translation>Best score:</translation>
    </message>
    <message>
        <source>Средний счёт:</source>
        <translation>Average score:</translation>
    </message>
    <message>
        <source>Медиана счёта:</source>
        <translation>Median score:</translation>
    </message>
    <message>
        <source>Среднее время игры:</source>
        <translation>Average play time:</translation>
    </message>
    <message>
        <source>Очков в минуту:</source>
        <translation>Points per minute:</translation>
    </message>
    <message>
        <source>Игр за последние 7 дней:</source>
        <translation>Games in the last 7 days:</translation>
    </message>
    <message>
        <source>Игры</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>Сколько игр набрали какой счёт</source>
        <translation>How many games scored how much</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Все игроки</source>
        <translation>All players</translation>
    </message>
    <message>
        <source>Гистограмма счёта</source>
        <translation>Histogram of the scores</translation>
    </message>
    <message>
        <source>Пропущено повреждённых строк файла: %1</source>
        <translation>Damaged lines of the file skipped: %1</translation>
    </message>
    <message>
        <source>Сыграно игр: %1.</source>
        <translation>Games played: %1.</translation>
    </message>
    <message>
        <source>За последние 10 игр средний счёт вырос с %1 до %2.</source>
        <translation>Over the last 10 games the average score rose from %1 to %2.</translation>
    </message>
    <message>
        <source>За последние 10 игр средний счёт упал с %1 до %2.</source>
        <translation>Over the last 10 games the average score fell from %1 to %2.</translation>
    </message>
    <message>
        <source>За последние 10 игр средний счёт не изменился: %1.</source>
        <translation>Over the last 10 games the average score stayed at %1.</translation>
    </message>
    <message>
        <source>Удалить из истории все игры всех игроков?</source>
        <translation>Remove every player&apos;s games from the history?</translation>
    </message>
    <message>
        <source>Удалить из истории все игры игрока %1?</source>
        <translation>Remove all of %1&apos;s games from the history?</translation>
    </message>
    <message>
        <source>Статистика</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>TFormTop10</name>
    <message>
        <source>Рекорды Gemrow</source>
        <translation>Gemrow hall of fame</translation>
    </message>
    <message>
        <source>Место</source>
        <translation>Place</translation>
    </message>
    <message>
        <source>Имя</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Очки</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Время</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Рекорды</source>
        <translation>Hall of fame</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Очистить</source>
        <translation>Clear</translation>
    </message>
</context>
<context>
    <name>gemrow::CellTexts</name>
    <message>
        <source>%1 шар</source>
        <comment>a ball of a colour</comment>
        <translation>%1 ball</translation>
    </message>
    <message>
        <source>%1 шар, выбран</source>
        <comment>the selected ball</comment>
        <translation>%1 ball, selected</translation>
    </message>
    <message>
        <source>Здесь появится %1 шар</source>
        <comment>an announced ball&apos;s cell</comment>
        <translation>A %1 ball will land here</translation>
    </message>
    <message>
        <source>Пусто</source>
        <comment>an empty cell</comment>
        <translation>Empty</translation>
    </message>
    <message>
        <source>АБВГДЕЖЗИ</source>
        <comment>column letters</comment>
        <extracomment>The board&apos;s nine columns, left to right: the alphabet&apos;s first nine letters, as a chessboard&apos;s.</extracomment>
        <translation>ABCDEFGHI</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>a cell&apos;s column letter and row number</comment>
        <translation>%1%2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>what a cell shows, and where it is</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>синий</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>синие</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>синих</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>голубой</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>голубые</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>голубых</source>
        <translation>cyan</translation>
    </message>
    <message>
        <source>красный</source>
        <translation>red</translation>
    </message>
    <message>
        <source>красные</source>
        <translation>red</translation>
    </message>
    <message>
        <source>красных</source>
        <translation>red</translation>
    </message>
    <message>
        <source>зелёный</source>
        <translation>green</translation>
    </message>
    <message>
        <source>зелёные</source>
        <translation>green</translation>
    </message>
    <message>
        <source>зелёных</source>
        <translation>green</translation>
    </message>
    <message>
        <source>жёлтый</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>жёлтые</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>жёлтых</source>
        <translation>yellow</translation>
    </message>
    <message>
        <source>розовый</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>розовые</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>розовых</source>
        <translation>pink</translation>
    </message>
    <message>
        <source>коричневый</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>коричневые</source>
        <translation>brown</translation>
    </message>
    <message>
        <source>коричневых</source>
        <translation>brown</translation>
    </message>
</context>
<context>
    <name>gemrow::FileChooser</name>
    <message>
        <source>Сохраните игру в файл</source>
        <translation>Save the game to a file</translation>
    </message>
    <message>
        <source>Выберите файл с сохраненной игрой</source>
        <translation>Choose a saved game file</translation>
    </message>
</context>
<context>
    <name>gemrow::GameZoom</name>
    <message>
        <source>Масштаб %1 %.</source>
        <translation>Zoom %1 %.</translation>
    </message>
</context>
<context>
    <name>gemrow::HallMessages</name>
    <message>
        <source>Не удалось открыть файл с таблицей рекордов!</source>
        <translation>Could not open the hall of fame file!</translation>
    </message>
    <message>
        <source>Ошибка чтения таблицы рекордов из файла!</source>
        <translation>Error reading the hall of fame from the file!</translation>
    </message>
    <message>
        <source>Не удалось записать таблицу рекордов в файл!</source>
        <translation>Could not write the hall of fame to a file!</translation>
    </message>
</context>
<context>
    <name>gemrow::HelpWindow</name>
    <message>
        <source>Помощь</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Файл справки не найден: %1</source>
        <translation>Help file not found: %1</translation>
    </message>
</context>
<context>
    <name>gemrow::HistoryMessages</name>
    <message>
        <source>Не удалось записать историю игр в файл!</source>
        <translation>Could not write the game history to a file!</translation>
    </message>
    <message>
        <source>История игр записана другой версией программы: новые игры в неё не добавляются.</source>
        <translation>The game history was written by another version of the program: no games are added to it.</translation>
    </message>
</context>
<context>
    <name>gemrow::MessageBoxes</name>
    <message>
        <source>Ошибка</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Предупреждение</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>gemrow::SavedGameMessages</name>
    <message>
        <source>Не удалось открыть файл с сохраненной игрой!</source>
        <translation>Could not open the saved game file!</translation>
    </message>
    <message>
        <source>Ошибка чтения сохраненной игры из файла!</source>
        <translation>Error reading the saved game from the file!</translation>
    </message>
    <message>
        <source>Версия сохраненной игры не соответствует версии программы!</source>
        <translation>The saved game&apos;s version does not match the program&apos;s version!</translation>
    </message>
    <message>
        <source>Не удалось сохранить игру в файл!</source>
        <translation>Could not save the game to a file!</translation>
    </message>
    <message>
        <source>Пароль введен неверно!</source>
        <translation>Wrong password!</translation>
    </message>
</context>
<context>
    <name>gemrow::SettingsMessages</name>
    <message>
        <source>Unable to write the settings: there is no home folder to keep them in</source>
        <translation>Unable to write the settings: there is no home folder to keep them in</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>Unable to write to %1</translation>
    </message>
</context>
<context>
    <name>gemrow::ShownNames</name>
    <message>
        <source>Инкогнито</source>
        <comment>the default player name</comment>
        <translation>Incognito</translation>
    </message>
</context>
<context>
    <name>gemrow::TurnTexts</name>
    <message>
        <source>%1 на %2</source>
        <comment>a colour, and the cells of its balls</comment>
        <translation>%1 on %2</translation>
    </message>
    <message>
        <source>Счёт: %1.</source>
        <translation>Score: %1.</translation>
    </message>
    <message>
        <source>Следующие: %1.</source>
        <translation>Next: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Убран ряд из %1 шаров: плюс %n очков.</source>
        <translation>
            <numerusform>Removed a row of %1 balls: plus %n point.</numerusform>
            <numerusform>Removed a row of %1 balls: plus %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Убран ряд из %1 %2 шаров: плюс %n очков.</source>
        <translation>
            <numerusform>Removed a row of %1 %2 balls: plus %n point.</numerusform>
            <numerusform>Removed a row of %1 %2 balls: plus %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Убран ряд из %1 шаров от %2 до %3: плюс %n очков.</source>
        <translation>
            <numerusform>Removed a row of %1 balls from %2 to %3: plus %n point.</numerusform>
            <numerusform>Removed a row of %1 balls from %2 to %3: plus %n points.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Убран ряд из %1 %2 шаров от %3 до %4: плюс %n очков.</source>
        <translation>
            <numerusform>Removed a row of %1 %2 balls from %3 to %4: plus %n point.</numerusform>
            <numerusform>Removed a row of %1 %2 balls from %3 to %4: plus %n points.</numerusform>
        </translation>
    </message>
    <message>
        <source>Игра окончена: на поле нет места для новых шаров.</source>
        <translation>Game over: no room on the board for new balls.</translation>
    </message>
    <message>
        <source>Игра окончена.</source>
        <translation>Game over.</translation>
    </message>
    <message>
        <source>Игра окончена: прошли сутки игры.</source>
        <translation>Game over: a day of play has passed.</translation>
    </message>
    <message>
        <source>%1 шар перешёл с %2 на %3.</source>
        <translation>%1 ball moved from %2 to %3.</translation>
    </message>
    <message>
        <source>Упали шары: %1.</source>
        <translation>Balls dropped: %1.</translation>
    </message>
    <message>
        <source>Ход отменён.</source>
        <translation>Move undone.</translation>
    </message>
    <message>
        <source>%1 шар вернулся с %2 на %3.</source>
        <translation>%1 ball went back from %2 to %3.</translation>
    </message>
    <message>
        <source>Вернулись на поле: %1.</source>
        <translation>Back on the board: %1.</translation>
    </message>
    <message>
        <source>Убраны с поля: %1.</source>
        <translation>Taken off the board: %1.</translation>
    </message>
    <message>
        <source>Выбран %1 шар на %2.</source>
        <translation>%1 ball selected on %2.</translation>
    </message>
    <message>
        <source>Нет пути с %1 на %2.</source>
        <translation>No path from %1 to %2.</translation>
    </message>
    <message>
        <source>Шары упали без хода: %1.</source>
        <translation>Balls dropped without a move: %1.</translation>
    </message>
    <message>
        <source>Новая игра. На поле: %1.</source>
        <translation>New game. On the board: %1.</translation>
    </message>
    <message numerus="yes">
        <source>Игра загружена. На поле %n шаров.</source>
        <translation>
            <numerusform>Game loaded. %n ball on the board.</numerusform>
            <numerusform>Game loaded. %n balls on the board.</numerusform>
        </translation>
    </message>
</context>
</TS>
