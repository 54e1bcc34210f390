<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>DaltrixTexts</name>
    <message>
        <source>ﾚﾃﾞｨ</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>開く</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>すべてのﾌｧｲﾙ (*.*)</source>
        <translation>All Files (*.*)</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを読み込み中... %1%</source>
        <translation>Reading the file... %1%</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙに描画するものがありません</source>
        <translation>The file has nothing to draw</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙが見つかりません。前回の内容を表示中</source>
        <translation>The file is gone. Showing what was read last</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを読み込めません (%1)。前回の内容を表示中</source>
        <translation>Cannot read the file (%1). Showing what was read last</translation>
    </message>
    <message>
        <source>ﾄﾞﾛｯﾌﾟで開けるのは1つのﾌｧｲﾙだけです</source>
        <translation>Only one file at a time can be opened by dropping</translation>
    </message>
    <message>
        <source>%1 行目は最初の RefPoint 行より前にあります</source>
        <translation>Line %1 comes before the first RefPoint line</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀが選ばれていません。[表示]-[ｴﾃﾞｨﾀの設定] で選んでください</source>
        <translation>No editor is chosen. Choose one in View &gt; Editor Settings</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀ %1 が見つかりません</source>
        <translation>Cannot find the editor %1</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名を文字としてｴﾃﾞｨﾀに渡せません</source>
        <translation>The file name is not text and cannot be passed to the editor</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀ %1 を起動できません (%2)</source>
        <translation>Cannot start the editor %1 (%2)</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀのｺﾏﾝﾄﾞの &quot; が閉じていません</source>
        <translation>The editor command has a &quot; that is not closed</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀのｺﾏﾝﾄﾞの &apos; が閉じていません</source>
        <translation>The editor command has a &apos; that is not closed</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀ %1 がすぐに終了しました (%2)</source>
        <translation>The editor %1 ended at once (%2)</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀ %1 がすぐに終了しました (%2): %3</source>
        <translation>The editor %1 ended at once (%2): %3</translation>
    </message>
    <message>
        <source>終了ｽﾃｰﾀｽ %1</source>
        <translation>exit status %1</translation>
    </message>
    <message>
        <source>ｼｸﾞﾅﾙ %1</source>
        <translation>signal %1</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀのｺﾏﾝﾄﾞが \ で終わっています</source>
        <translation>The editor command ends with a \</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀからの行を受け取れません: %1 はあなただけのﾌｫﾙﾀﾞではありません</source>
        <translation>Cannot take lines from the editor: %1 is not a folder of yours alone</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀからの行を受け取れません: %1 (%2)</source>
        <translation>Cannot take lines from the editor: %1 (%2)</translation>
    </message>
    <message>
        <source>問題 %1 件</source>
        <translation>Problems: %1</translation>
    </message>
    <message>
        <source>空のﾄﾞｷｭﾒﾝﾄの作成に失敗しました。</source>
        <translation>Failed to create an empty document.</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開けませんでした。
%1
%2</source>
        <translation>Could not open the file.
%1
%2</translation>
    </message>
    <message>
        <source>印刷を開始できませんでした。</source>
        <translation>Could not start printing.</translation>
    </message>
    <message>
        <source>新規にﾌｧｲﾙを作成
新規ﾌｧｲﾙ</source>
        <translation>Create a new file
New File</translation>
    </message>
    <message>
        <source>既存のﾌｧｲﾙを開く
開く</source>
        <translation>Open an existing file
Open</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを保存
保存</source>
        <translation>Save the file
Save</translation>
    </message>
    <message>
        <source>作業中のﾌｧｲﾙを印刷
印刷</source>
        <translation>Print the file
Print</translation>
    </message>
    <message>
        <source>ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示
ﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>Show the program&apos;s information, version and copyright
About</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝを終了し、ﾌｧｲﾙの保存を指示
終了</source>
        <translation>Quit the application
Exit</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰの表示/非表示
ﾂｰﾙ ﾊﾞｰの表示/非表示</source>
        <translation>Show or hide the toolbar
Toggle Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示
ｽﾃｰﾀｽ ﾊﾞｰの表示/非表示</source>
        <translation>Show or hide the status bar
Toggle Status Bar</translation>
    </message>
    <message>
        <source>図面全体をｳｨﾝﾄﾞｳに収めて表示
全体表示</source>
        <translation>Fit the whole drawing in the window
Fit Whole Drawing</translation>
    </message>
    <message>
        <source>表示中のﾌｧｲﾙを読み込み直す
再読み込み</source>
        <translation>Read the shown file again
Reload</translation>
    </message>
    <message>
        <source>指定した行のﾌﾞﾛｯｸを選択して表示
行へ移動</source>
        <translation>Select and show the block of a line
Go to Line</translation>
    </message>
    <message>
        <source>ﾎﾟｲﾝﾀの位置をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰ
位置のｺﾋﾟｰ</source>
        <translation>Copy the position under the pointer to the clipboard
Copy Position</translation>
    </message>
    <message>
        <source>ｸﾘｯｸした点を結ぶ線の長さと方位を計測
計測</source>
        <translation>Measure the length and bearing of a line through the points clicked
Measure</translation>
    </message>
    <message>
        <source>前の表示位置に戻る
戻る</source>
        <translation>Go back to the previous view
Back</translation>
    </message>
    <message>
        <source>次の表示位置に進む
進む</source>
        <translation>Go forward to the next view
Forward</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙを開いたら図面全体を表示
開いたら全体表示</source>
        <translation>Show the whole drawing when a file opens
Fit Whole Drawing on Open</translation>
    </message>
    <message>
        <source>表示中の地図を PNG, SVG, PDF の画像で保存
表示を画像で保存</source>
        <translation>Save the shown map as a PNG, SVG or PDF picture
Save View as Picture</translation>
    </message>
    <message>
        <source>表示中の地図を描く daltrix-render のｺﾏﾝﾄﾞ行をｺﾋﾟｰ
描画ｺﾏﾝﾄﾞのｺﾋﾟｰ</source>
        <translation>Copy the daltrix-render command line that draws the shown map
Copy Render Command</translation>
    </message>
    <message>
        <source>位置をｺﾋﾟｰしました: %1</source>
        <translation>Position copied: %1</translation>
    </message>
    <message>
        <source>計測: 左ｸﾘｯｸで点を置きます。右ｸﾘｯｸか Esc で線を終了</source>
        <translation>Measure: left-click to place a point. Right-click or Esc ends the line</translation>
    </message>
    <message>
        <source>計測: 次の点を左ｸﾘｯｸ。右ｸﾘｯｸか Esc で線を終了</source>
        <translation>Measure: left-click the next point. Right-click or Esc ends the line</translation>
    </message>
    <message>
        <source>計測: 合計 %1  最後の区間 %2  方位 %3°</source>
        <translation>Measure: total %1  last leg %2  bearing %3°</translation>
    </message>
    <message>
        <source>表示を画像で保存</source>
        <translation>Save View as Picture</translation>
    </message>
    <message>
        <source>PNG 画像 (*.png)</source>
        <translation>PNG Images (*.png)</translation>
    </message>
    <message>
        <source>SVG 画像 (*.svg)</source>
        <translation>SVG Images (*.svg)</translation>
    </message>
    <message>
        <source>PDF 文書 (*.pdf)</source>
        <translation>PDF Documents (*.pdf)</translation>
    </message>
    <message>
        <source>画像を保存しました: %1</source>
        <translation>Picture saved: %1</translation>
    </message>
    <message>
        <source>画像を保存できませんでした。
%1
%2</source>
        <translation>Could not save the picture.
%1
%2</translation>
    </message>
    <message>
        <source>表示中のﾌｧｲﾙには上書きできません</source>
        <translation>The shown file cannot be overwritten</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ名の拡張子は .png, .svg, .pdf のいずれかにしてください</source>
        <translation>End the file name with .png, .svg or .pdf</translation>
    </message>
    <message>
        <source>daltrix-render のｺﾏﾝﾄﾞ行をｺﾋﾟｰしました</source>
        <translation>daltrix-render command line copied</translation>
    </message>
    <message>
        <source>選択したﾌﾞﾛｯｸの RefPoint 行をｴﾃﾞｨﾀで開く
ｴﾃﾞｨﾀで開く</source>
        <translation>Open the selected block&apos;s RefPoint line in the editor
Open in Editor</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀで開くときのｺﾏﾝﾄﾞを選ぶ
ｴﾃﾞｨﾀの設定</source>
        <translation>Choose the command that opens the editor
Editor Settings</translation>
    </message>
    <message>
        <source>読み込みで見つかった問題の一覧の表示/非表示
問題の一覧</source>
        <translation>Show or hide the list of the problems the read found
Problems</translation>
    </message>
    <message>
        <source>指定のﾌｧｲﾙを開く</source>
        <translation>Open this file</translation>
    </message>
    <message>
        <source>ﾌｧｲﾙ(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>開く(&amp;O)...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>表示を画像で保存(&amp;I)...</source>
        <translation>Save View as P&amp;icture...</translation>
    </message>
    <message>
        <source>描画ｺﾏﾝﾄﾞをｺﾋﾟｰ(&amp;C)</source>
        <translation>&amp;Copy Render Command</translation>
    </message>
    <message>
        <source>印刷(&amp;P)...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>閉じる(&amp;L)</source>
        <translation>C&amp;lose</translation>
    </message>
    <message>
        <source>最新のﾌｧｲﾙ</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>ｱﾌﾟﾘｹｰｼｮﾝの終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>表示(&amp;V)</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰ(&amp;T)</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰ(&amp;S)</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>全体表示(&amp;F)</source>
        <translation>&amp;Fit Whole Drawing</translation>
    </message>
    <message>
        <source>再読み込み(&amp;R)</source>
        <translation>&amp;Reload</translation>
    </message>
    <message>
        <source>行へ移動(&amp;G)...</source>
        <translation>&amp;Go to Line...</translation>
    </message>
    <message>
        <source>戻る(&amp;B)</source>
        <translation>&amp;Back</translation>
    </message>
    <message>
        <source>進む(&amp;N)</source>
        <translation>For&amp;ward</translation>
    </message>
    <message>
        <source>計測(&amp;M)</source>
        <translation>&amp;Measure</translation>
    </message>
    <message>
        <source>開いたら全体表示(&amp;O)</source>
        <translation>Fit Whole Drawing on &amp;Open</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀで開く(&amp;E)</source>
        <translation>Open in &amp;Editor</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀの設定(&amp;D)...</source>
        <translation>E&amp;ditor Settings...</translation>
    </message>
    <message>
        <source>問題の一覧(&amp;P)</source>
        <translation>&amp;Problems</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(daltrix) (&amp;A)...</source>
        <translation>&amp;About daltrix...</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(daltrix)</source>
        <translation>About daltrix</translation>
    </message>
    <message>
        <source>ｼｰﾅﾘ ｿｰｽ ﾌｧｲﾙのﾋﾞｭｰｱ</source>
        <translation>A viewer of scenery source files</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>行へ移動</source>
        <translation>Go to Line</translation>
    </message>
    <message>
        <source>行番号(&amp;L) (1 - %1):</source>
        <translation>&amp;Line (1 - %1):</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀの設定</source>
        <translation>Editor Settings</translation>
    </message>
    <message>
        <source>ｴﾃﾞｨﾀ(&amp;E):</source>
        <translation>&amp;Editor:</translation>
    </message>
    <message>
        <source>その他のｺﾏﾝﾄﾞ</source>
        <translation>Other command</translation>
    </message>
    <message>
        <source>ｺﾏﾝﾄﾞ(&amp;C):</source>
        <translation>&amp;Command:</translation>
    </message>
    <message>
        <source>%f ﾌｧｲﾙ名   %l 行   %c 桁   %% %</source>
        <translation>%f file   %l line   %c column   %% %</translation>
    </message>
    <message>
        <source>問題</source>
        <translation>Problems</translation>
    </message>
    <message>
        <source>行</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>桁</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>種類</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>内容</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>ほか %1 件の問題は表示されません</source>
        <translation>Problems not listed: %1</translation>
    </message>
    <message>
        <source>地図で表示(&amp;M)</source>
        <translation>Show on &amp;Map</translation>
    </message>
    <message>
        <source>ｸﾘｯｸした位置を拡大表示
ｽﾞｰﾑ</source>
        <translation>Zoom in on the point clicked
Zoom</translation>
    </message>
    <message>
        <source>ｳｨﾝﾄﾞｳの表示に使う言語を選ぶ
言語</source>
        <translation>Choose the language of the window
Language</translation>
    </message>
    <message>
        <source>言語</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>言語(&amp;L):</source>
        <translation>&amp;Language:</translation>
    </message>
    <message>
        <source>選んだ言語は次に daltrix を起動したときから使われます。</source>
        <translation>The language chosen is used from the next start of daltrix on.</translation>
    </message>
    <message>
        <source>地図</source>
        <translation>Map</translation>
    </message>
    <message>
        <source>言語(&amp;A)...</source>
        <translation>L&amp;anguage...</translation>
    </message>
    <message>
        <source>ﾂｰﾙ ﾊﾞｰ</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>ｽﾃｰﾀｽ ﾊﾞｰ</source>
        <translation>Status Bar</translation>
    </message>
    <message>
        <source>ﾒｯｾｰｼﾞ</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>緯度</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>経度</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>選択</source>
        <translation>Selection</translation>
    </message>
    <message>
        <source>地図の下に参照ﾚｲﾔを追加
参照ﾚｲﾔの追加</source>
        <translation>Add a reference layer under the map
Add Reference Layer</translation>
    </message>
    <message>
        <source>参照ﾚｲﾔの一覧の表示/非表示
参照ﾚｲﾔの一覧</source>
        <translation>Show or hide the list of the reference layers
Reference Layers</translation>
    </message>
    <message>
        <source>参照ﾚｲﾔの追加</source>
        <translation>Add Reference Layer</translation>
    </message>
    <message>
        <source>参照ﾚｲﾔ</source>
        <translation>Reference Layers</translation>
    </message>
    <message>
        <source>参照ﾚｲﾔを追加(&amp;A)...</source>
        <translation>&amp;Add Reference Layer...</translation>
    </message>
    <message>
        <source>参照ﾚｲﾔの一覧(&amp;Y)</source>
        <translation>Reference La&amp;yers</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>不透明度</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>状態</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>上へ(&amp;U)</source>
        <translation>Move &amp;Up</translation>
    </message>
    <message>
        <source>下へ(&amp;N)</source>
        <translation>Move Dow&amp;n</translation>
    </message>
    <message>
        <source>削除(&amp;R)</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>ﾚｲﾔ全体を表示(&amp;W)</source>
        <translation>Show &amp;Whole Layer</translation>
    </message>
</context>
</TS>
