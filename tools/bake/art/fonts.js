import path from 'node:path';

import {projectRoot} from '../common/files.js';

const installed = (file) => path.join(projectRoot, 'node_modules/@expo-google-fonts', file);

// The game's faces by the name it loads them under. Lettering in the art uses the same three.
export const fonts = new Map([
  ['display.ttf', installed('lilita-one/400Regular/LilitaOne_400Regular.ttf')],
  ['title.ttf', installed('cinzel/900Black/Cinzel_900Black.ttf')],
  ['body.ttf', installed('nunito/800ExtraBold/Nunito_800ExtraBold.ttf')],
]);
