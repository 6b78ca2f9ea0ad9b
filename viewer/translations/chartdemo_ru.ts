<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>ViewerWindow</name>
    <message>
        <source>Example of using the ZENTRIK library</source>
        <translation>Пример использования библиотеки ZENTRIK</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Price scale</source>
        <translation>Шкала котировок</translation>
    </message>
    <message>
        <source>Indicator scale</source>
        <translation>Шкала индикатора</translation>
    </message>
    <message>
        <source>
Choose an indicator to show it on the chart. With the mouse you can
zoom into an area (select it with the left button) or
move along the chart (right button). Selecting from
bottom to top or from right to left brings back the
original scale.</source>
        <translation>
Выберите индикатор для отображения на графике. Мышкой можно
укрупнять выделенные области (выделение левой клавишей) или
перемещаться по графику (правая клавиша). Выделение мышкой 
снизу-вверх и справо-налево возвращает первоначальный масштаб 
графика.   </translation>
    </message>
    <message>
        <source>Choose an indicator to show</source>
        <translation>Выберите индикатор для отображения</translation>
    </message>
    <message>
        <source>Open a quote file</source>
        <translation>Открыть файл котировок</translation>
    </message>
    <message>
        <source>Quote files (*.csv *.prn);;All files (*)</source>
        <translation>Файлы котировок (*.csv *.prn);;Все файлы (*)</translation>
    </message>
    <message>
        <source>The quote file %1 cannot be found or read in the folder %2.
Start the program in the folder that holds it (in the distribution: data/).</source>
        <translation>Файл котировок %1 не найден или не читается в папке %2.
Запустите программу в папке с этим файлом (в поставке: data/).</translation>
    </message>
    <message>
        <source>The quote file %1 in the folder %2 holds no bars
(lines such as %3 are expected).</source>
        <translation>Файл котировок %1 в папке %2 не содержит баров
(ожидаются строки вида %3).</translation>
    </message>
    <message>
        <source>USD/JPY 60 min</source>
        <translation>USD/JPY 60 мин</translation>
    </message>
</context>
</TS>
