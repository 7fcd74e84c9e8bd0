<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="ru">
<context>
    <name>gemrow::TurnTexts</name>
    <message numerus="yes">
        <source>Убран ряд из %1 шаров: плюс %n очков.</source>
        <translation>
            <numerusform>Убран ряд из %1 шаров: плюс %n очко.</numerusform>
            <numerusform>Убран ряд из %1 шаров: плюс %n очка.</numerusform>
            <numerusform>Убран ряд из %1 шаров: плюс %n очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Убран ряд из %1 %2 шаров: плюс %n очков.</source>
        <translation>
            <numerusform>Убран ряд из %1 %2 шаров: плюс %n очко.</numerusform>
            <numerusform>Убран ряд из %1 %2 шаров: плюс %n очка.</numerusform>
            <numerusform>Убран ряд из %1 %2 шаров: плюс %n очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Убран ряд из %1 шаров от %2 до %3: плюс %n очков.</source>
        <translation>
            <numerusform>Убран ряд из %1 шаров от %2 до %3: плюс %n очко.</numerusform>
            <numerusform>Убран ряд из %1 шаров от %2 до %3: плюс %n очка.</numerusform>
            <numerusform>Убран ряд из %1 шаров от %2 до %3: плюс %n очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Убран ряд из %1 %2 шаров от %3 до %4: плюс %n очков.</source>
        <translation>
            <numerusform>Убран ряд из %1 %2 шаров от %3 до %4: плюс %n очко.</numerusform>
            <numerusform>Убран ряд из %1 %2 шаров от %3 до %4: плюс %n очка.</numerusform>
            <numerusform>Убран ряд из %1 %2 шаров от %3 до %4: плюс %n очков.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Игра загружена. На поле %n шаров.</source>
        <translation>
            <numerusform>Игра загружена. На поле %n шар.</numerusform>
            <numerusform>Игра загружена. На поле %n шара.</numerusform>
            <numerusform>Игра загружена. На поле %n шаров.</numerusform>
        </translation>
    </message>
</context>
</TS>
